#pragma once

#include "engine/core/Component.h"
#include "online/Ads.h"

#include <memory>

namespace pantry {

class ConsentForm;

/// Shows the consent form for as long as consent is required. Nothing else waits for it.
class GDPRScript : public Component {
public:
    void onFirstFrame() override;

private:
    void onUpdated(const Failure& error);
    void loadForm();
    void onFormLoaded(const std::shared_ptr<ConsentForm>& form, const Failure& error);
    void onFormClosed(const Failure& error);

    std::shared_ptr<ConsentForm> _consentForm;
};

} // namespace pantry
