#pragma once

#include "engine/core/Event.h"
#include "online/Ads.h"

#include <memory>

namespace pantry {

/// A full-screen ad that has been loaded. It can be shown once.
class LoadedAd {
public:
    virtual ~LoadedAd() = default;

    Event<> opened, closed, impression, clicked;
    Event<const std::string&> failedToShow;
    Event<const PaidValue&> paid;

    virtual bool canShow() const = 0;
    /// A rewarded ad that is watched to its end calls `onEarned` with the amount, before it closes.
    virtual void show(Callback<int> onEarned) = 0;
};

/// A banner or a rectangle. It shows as soon as it has loaded, and goes when it is destroyed.
class AdView {
public:
    virtual ~AdView() = default;

    Event<> loaded, opened, closed, impression, clicked;
    Event<const std::string&> loadFailed;
    Event<const PaidValue&> paid;

    virtual void load() = 0;
    virtual void setShown(bool shown) = 0;
};

/// The second ad network. It hands its ads over to the caller, and answers on the main thread, in a later frame.
class FallbackNetwork {
public:
    using LoadResult = Callback<const std::shared_ptr<LoadedAd>&, const Failure&>;

    virtual ~FallbackNetwork() = default;

    virtual void initialise(Action onComplete) = 0;
    virtual void load(AdFormat format, const std::string& unit, LoadResult onResult) = 0;
    virtual std::shared_ptr<AdView> createView(AdFormat format, const std::string& unit, AdPlace place) = 0;
    virtual void openInspector(Callback<const Failure&> onResult) = 0;
};

} // namespace pantry
