#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// Holds the callback of a rewarded video until its outcome is known.
class RewardAd : public Component {
public:
    static inline Ref<RewardAd> Instance;

    void onFirstFrame() override;

    /// Both do nothing while advertising is off.
    void RewardedVideo(Callback<bool> result, std::string_view Placement);
    void ActionVideo(bool value);

private:
    Callback<bool> pending;
};

} // namespace pantry
