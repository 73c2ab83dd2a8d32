#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/SaveSystem.h"
#include "playtest/Learning.h"
#include "playtest/Run.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

/// Once the player stands at a station, one drag toward it must be all it takes.
class StationReach {
public:
    explicit StationReach(Player& player) : player(player) {}

    void judge(const Object& thing, int drags) {
        if (!thing.find<OnScreenView>())
            return;
        ++visits;
        player.expect(drags >= 0, fmt::format("{} offers itself to someone who stands at it", thing.name));
        most = std::max(most, drags);
        mostAt[thing.name] = std::max(mostAt[thing.name], drags);
        player.expect(drags <= 1, fmt::format("{} offers itself after one correcting drag, not {}", thing.name, drags));
    }

    void enter(const OnScreenView& station) { judge(station.object(), enterStation(player, station)); }

    void note() const {
        player.note("station_visits", visits);
        player.note("most_station_drags", most);
        for (const auto& [name, drags] : mostAt)
            player.note(fmt::format("most_drags_at_{}", name), drags);
    }

private:
    Player& player;
    int visits = 0;
    int most = 0;
    std::map<std::string, int> mostAt;
};

const Run firstplay{
    "firstplay",
    "The first play from the very first launch, in third person and aimed by eye; then the sign, three shoppers and "
    "an order",
    [](Player& player) {
        player.launch();
        player.expect(selectedCharacter() != firstPersonCharacter, "the first play is in third person");
        StationReach reach(player);
        playFirstLessons(
            player, {.shots = "first", .looked = [&](const Object& thing, int drags) { reach.judge(thing, drags); }});
        player.note("lesson_seconds", player.secondsPlayed());

        player.step("open the shop");
        claimLevelsAsTheyCome(player);
        setShopOpen(player, true);

        for (int shopper = 1; shopper <= 3; ++shopper) {
            if (unitsInStock() == 0 && !isAnyoneQueueing()) { // Shoppers take up to three each.
                player.step("restock the bare shelves");
                reach.enter(computerStation());
                player.waitFor(hud().Computer_UI);
                addToCart(player, ShopItem::Flour);
                player.expect(buyCart(player) > 0, "the stock is paid for");
                awaitDeliveries(player, true);
                restock(player, ShopItem::Flour);
            }
            player.step(fmt::format("serve shopper {}", shopper));
            reach.enter(counterStation());
            if (shopper == 1)
                player.shot("till");
            player.expect(serveShopper(player) > 0, "the shopper pays");
            leaveStation(player);
        }

        player.step("order stock");
        reach.enter(computerStation());
        player.waitFor(hud().Computer_UI);
        player.shot("computer");
        addToCart(player, ShopItem::Flour);
        player.expect(buyCart(player) > 0, "the order is paid for");
        reach.note();
    }};

} // namespace
} // namespace pantry
