/*
 * Simulates the first ad network, keeping its state by format and unit id. A full-screen slot goes
 * from absent to loading to ready, and is absent again once shown or when a load finds no fill.
 * Views live in a second map and load once, when created. Delayed work comes back through the
 * dispatcher, and results go out as events of the format, so units of one format share their
 * listeners.
 */
#include "online/providers/AdStage.h"
#include "online/providers/Dispatcher.h"
#include "online/providers/Providers.h"

namespace pantry {
namespace {

class HouseMediation final : public MediationNetwork {
public:
    HouseMediation(const AdNetworkSettings& settings, Dispatcher& dispatcher, AdStage& stage)
        : settings(settings), dispatcher(dispatcher), stage(stage) {}

    void initialise(const std::string& /*key*/) override {
        if (!std::exchange(started, true))
            dispatcher.after(adStartSeconds, [this] { initialised.raise(); });
    }

    void load(AdFormat format, const std::string& unit) override {
        // A slot that is loading or ready is left alone, and the repeated call raises no event of
        // its own.
        if (!stock.try_emplace({format, unit}, Stock::Loading).second)
            return;
        dispatcher.after(adLoadSeconds, [this, format, unit] {
            if (settings.fill)
                stock[{format, unit}] = Stock::Ready;
            else
                stock.erase({format, unit});
            // Announced after the slot is updated, so a listener to a failed load may call `load`
            // again at once.
            announceLoad(format);
        });
    }

    // A loaded ad reads as not ready while the stage is taken, but stays in stock and is ready
    // again when the stage is free.
    bool isReady(AdFormat format, const std::string& unit) const override {
        const auto found = stock.find({format, unit});
        return found != stock.end() && found->second == Stock::Ready && stage.isFree();
    }

    void show(AdFormat format, const std::string& unit) override {
        AdEvents& listeners = events(format);
        if (!isReady(format, unit))
            return listeners.displayFailed.raise("the ad is not ready");

        // Taken out of stock before showing, so the next ad can be loaded while this one is on the
        // screen.
        stock.erase({format, unit});
        // The reference to the listeners stays good after this call, because a map does not move
        // its entries.
        stage.show({.format = format,
                    .onEarned = [&listeners] { listeners.rewardReceived.raise(); },
                    .onClosed = [&listeners] { listeners.hidden.raise(); }});
        listeners.displayed.raise();
        reportImpression(format, unit);
    }

    void createView(AdFormat format, const std::string& unit, AdPlace place) override {
        // The panel can be neither copied nor moved, so it is built inside the map. Creating a
        // view that exists changes nothing, not even its place.
        const auto [entry, isNew] = views.try_emplace({format, unit}, stage, format, place);
        if (!isNew)
            return;
        entry->second.onImpression = [this, format, unit] { reportImpression(format, unit); };
        // The view is looked up afresh after the delay, since it may have been destroyed
        // meanwhile; then nothing is raised.
        dispatcher.after(adLoadSeconds, [this, format, unit] {
            const auto view = views.find({format, unit});
            if (view == views.end())
                return;
            // If the view is already wanted, it appears here, and its revenue event comes before
            // `loaded`.
            if (settings.fill)
                view->second.finishLoading();
            announceLoad(format);
        });
    }

    void setViewShown(AdFormat format, const std::string& unit, bool shown) override {
        if (const auto view = views.find({format, unit}); view != views.end())
            view->second.setWanted(shown);
    }

    // Erasing the entry runs the panel's destructor, which also takes the view off the screen.
    void destroyView(AdFormat format, const std::string& unit) override { views.erase({format, unit}); }

private:
    enum class Stock { Loading, Ready };
    using Slot = std::pair<AdFormat, std::string>;

    void announceLoad(AdFormat format) {
        if (settings.fill)
            events(format).loaded.raise();
        else
            events(format).loadFailed.raise(noFill);
    }

    void reportImpression(AdFormat format, const std::string& unit) {
        events(format).revenuePaid.raise(unit, {.networkName = "House", .adUnitId = unit, .format = nameOf(format)});
    }

    const AdNetworkSettings& settings;
    Dispatcher& dispatcher;
    AdStage& stage;
    bool started = false;
    std::map<Slot, Stock> stock;
    std::map<Slot, AdPanel> views;
};

} // namespace

std::unique_ptr<MediationNetwork> makeHouseMediation(const AdNetworkSettings& settings, Dispatcher& dispatcher,
                                                     AdStage& stage) {
    return std::make_unique<HouseMediation>(settings, dispatcher, stage);
}

} // namespace pantry
