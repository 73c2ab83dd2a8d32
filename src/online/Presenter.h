#pragma once

#include "engine/core/Component.h"
#include "online/Ads.h"

namespace pantry {

/// Draws what the services put before the player. An `advert` is a running number: each one picks the next product.
class Presenter : public Component {
public:
    /// Covers the screen. `onClose` is for its close button.
    virtual void showAd(AdFormat format, int advert, Action onClose) = 0;
    /// `progress` runs from 0 to 1.
    virtual void showCountdown(int secondsLeft, float progress, bool canClose) = 0;
    virtual void hideAd() = 0;

    /// Makes a banner or a rectangle, hidden. The caller shows and destroys it.
    virtual Object& addAdView(AdFormat format, AdPlace place, int advert) = 0;

    virtual void askConsent(Callback<bool> onAnswer) = 0;
    virtual void showInspector(const std::vector<std::pair<std::string, std::string>>& facts, Action onClose) = 0;
    /// A line at the foot of the screen that goes by itself.
    virtual void toast(const std::string& message) = 0;
};

} // namespace pantry
