#pragma once

#include "engine/core/Event.h"
#include "online/Ads.h"

#include <memory>

namespace pantry {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequest {
    enum class Geography { Actual, EuropeanEconomicArea };

    /// Where the test devices are to be taken to be.
    Geography debugGeography = Geography::Actual;
    std::vector<std::string> testDevices;
    bool underAgeOfConsent = false;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void show(Callback<const Failure&> onClosed) = 0;
};

/// Knows whether the player has yet to be asked about their data, and supplies the form that asks.
class Consent {
public:
    using FormResult = Callback<const std::shared_ptr<ConsentForm>&, const Failure&>;

    virtual ~Consent() = default;

    virtual void update(const ConsentRequest& request, Callback<const Failure&> onUpdated) = 0;
    /// `Obtained` once the player has answered, whichever way.
    virtual ConsentStatus status() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(FormResult onLoaded) = 0;
    /// Forgets the answer.
    virtual void reset() = 0;
};

} // namespace pantry
