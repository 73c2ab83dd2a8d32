#pragma once

#include "engine/core/Event.h"
#include "online/Ads.h"

#include <map>

namespace pantry {

/// The first ad network. It holds the ads itself, by their unit ids, and raises its events on the main thread.
class MediationNetwork {
public:
    struct AdEvents {
        Event<> loaded, displayed, clicked, rewardReceived, hidden, expanded, collapsed;
        Event<const std::string&> loadFailed, displayFailed;
        Event<const std::string&, const AdInfo&> revenuePaid;
    };

    virtual ~MediationNetwork() = default;

    /// Raised once, however often `initialise` is called.
    Event<> initialised;
    AdEvents& events(AdFormat format) { return eventsByFormat[format]; }

    virtual void initialise(const std::string& key) = 0;

    // Full-screen ads

    virtual void load(AdFormat format, const std::string& unit) = 0;
    virtual bool isReady(AdFormat format, const std::string& unit) const = 0;
    virtual void show(AdFormat format, const std::string& unit) = 0;

    // Banners and rectangles. One starts hidden, has no background of its own, and loads by itself.

    virtual void createView(AdFormat format, const std::string& unit, AdPlace place) = 0;
    virtual void setViewShown(AdFormat format, const std::string& unit, bool shown) = 0;
    virtual void destroyView(AdFormat format, const std::string& unit) = 0;

private:
    std::map<AdFormat, AdEvents> eventsByFormat;
};

} // namespace pantry
