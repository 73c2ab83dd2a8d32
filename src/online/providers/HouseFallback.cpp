/*
 * Plays the part of the fallback ad network with no server behind it. Loads go through one shared
 * request, which answers after a delay according to the `fill` setting. A filled load gives either
 * a single-use full-screen ad or a view that appears by itself, and both report back through their
 * own events. All of them refer to the one `Network` inside the provider, so the provider must
 * outlive them.
 */
#include "online/providers/AdStage.h"
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

namespace pantry {
namespace {

/// What the network's ads and views share, and the figures that its inspector shows.
struct Network {
    const AdNetworkSettings& settings;
    Dispatcher& dispatcher;
    AdStage& stage;
    int requests = 0, loads = 0, impressions = 0;

    /// Tells `onResult`, after a moment, whether there was an ad to load.
    void request(const std::function<void(bool filled)>& onResult) {
        ++requests;
        // Requests are counted at once, but loads only when filled: after three answered requests
        // the counts are 3 and 3 with fill, 3 and 0 without.
        dispatcher.after(adLoadSeconds, [this, onResult] {
            loads += settings.fill;
            onResult(settings.fill);
        });
    }
};

// Must be owned by a shared pointer, because `show` calls `shared_from_this`.
class HouseAd final : public LoadedAd, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(Network& network, AdFormat format) : network(network), format(format) {}

    bool canShow() const override { return !spent && network.stage.isFree(); }

    void show(Callback<int> onEarned) override {
        // Checked again here, since another ad may have taken the stage after the caller asked. An
        // ad refused for that reason is not spent and can be tried later.
        if (!canShow())
            return failedToShow.raise(spent ? "the ad has already been shown" : "the screen is taken");

        spent = true;
        ++network.impressions;
        // The stage keeps the ad alive, since its holder may let go of it while it shows.
        network.stage.show({.format = format,
                            .onEarned = [onEarned] { onEarned(1); },
                            .onClosed = [self = shared_from_this()] { self->closed.raise(); }});
        // By now the ad is on the stage and the game is paused; `closed` follows only when the
        // stage closes it.
        opened.raise();
        impression.raise();
        paid.raise({});
    }

private:
    Network& network;
    AdFormat format;
    bool spent = false;
};

class HouseView final : public AdView, public std::enable_shared_from_this<HouseView> {
public:
    HouseView(Network& network, AdFormat format, AdPlace place)
        : network(network), panel(network.stage, format, place) {
        // Wanted from the start, so the view appears as soon as it loads unless `setShown(false)`
        // comes first.
        panel.setWanted(true);
        panel.onImpression = [this] {
            ++this->network.impressions;
            impression.raise();
            paid.raise({});
        };
    }

    void load() override {
        // A weak handle lets the owner drop the view during the load; the answer is then ignored.
        network.request([handle = weak_from_this()](bool filled) {
            const auto self = handle.lock();
            if (!self)
                return;
            if (!filled)
                return self->loadFailed.raise(noFill);
            // Raised before the panel finishes, so listeners hear of the load before the
            // impression that it may cause.
            self->loaded.raise();
            self->panel.finishLoading();
        });
    }

    void setShown(bool shown) override { panel.setWanted(shown); }

private:
    Network& network;
    AdPanel panel;
};

class HouseFallback final : public FallbackNetwork {
public:
    // The copy is made before any request, so the address that pending requests capture is that of
    // the member.
    explicit HouseFallback(Network network) : network(network) {}

    void initialise(Action onComplete) override { network.dispatcher.after(adStartSeconds, onComplete); }

    void load(AdFormat format, const std::string& /*unit*/, LoadResult onResult) override {
        network.request([this, format, onResult](bool filled) {
            if (filled)
                onResult(std::make_shared<HouseAd>(network, format), std::nullopt);
            else
                onResult(nullptr, noFill);
        });
    }

    std::shared_ptr<AdView> createView(AdFormat format, const std::string& /*unit*/, AdPlace place) override {
        return std::make_shared<HouseView>(network, format, place);
    }

    void openInspector(Callback<const Failure&> onResult) override {
        // Even with no delay this runs in a later frame, so the stage is tested then and not at
        // the call. Success is reported when the inspector opens, not when it closes, and its
        // figures are those of that moment.
        network.dispatcher.after(0, [this, onResult] {
            if (!network.stage.isFree())
                return onResult("the screen is taken");
            network.stage.inspect({{"Network", "House fallback"},
                                   {"Fill", network.settings.fill ? "On" : "Off"},
                                   {"Requests", std::to_string(network.requests)},
                                   {"Loads", std::to_string(network.loads)},
                                   {"Impressions", std::to_string(network.impressions)}});
            onResult(std::nullopt);
        });
    }

private:
    Network network;
};

} // namespace

std::unique_ptr<FallbackNetwork> makeHouseFallback(const AdNetworkSettings& settings, Dispatcher& dispatcher,
                                                   AdStage& stage) {
    return std::make_unique<HouseFallback>(Network{settings, dispatcher, stage});
}

} // namespace pantry
