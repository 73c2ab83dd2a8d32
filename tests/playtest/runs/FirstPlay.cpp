#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"
#include "playtest/Learning.h"
#include "playtest/Run.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

/// Once the player stands at what a lesson points at, within reach and facing it, one drag toward it must be all it
/// takes: the box, the truck's boxes, the shelf, the tag, the bin, the door sign and the stations alike.
class Reach {
public:
    explicit Reach(Player& player) : player(player) {}

    void judge(const Object& thing, int drags, bool withinReach = true) {
        const std::string name = nameOf(thing);
        if (std::exchange(refocused, false) && drags >= 0)
            mostAfterPreset = std::max(mostAfterPreset, drags);
        // From further off, where the pointer first leads or where a lesson has left the player beside it, the
        // follower may need to go closer. A station is where it points, and must offer itself; so must anything once
        // the player stands within reach of it, facing it.
        if (!withinReach && !thing.find<OnScreenView>()) {
            if (drags >= 0)
                mostFromAfar = std::max(mostFromAfar, drags);
            return;
        }
        ++visits;
        player.expect(drags >= 0, fmt::format("{} offers itself to someone who stands at it", name));
        most = std::max(most, drags);
        mostAt[name] = std::max(mostAt[name], drags);
        player.expect(drags <= 1, fmt::format("{} offers itself after one correcting drag, not {}", name, drags));
    }

    void enter(const OnScreenView& station) { judge(station.object(), enterStation(player, station)); }

    /// The next thing looked at is the first after a lesson has moved the player and the view.
    void listenForPresets() {
        tutor().refocused.listen(tutor(), [this] { refocused = true; });
    }

    void note() const {
        player.note("targets_looked_at", visits);
        player.note("most_drags", most);
        player.note("most_drags_after_preset", mostAfterPreset);
        player.note("most_drags_from_afar", mostFromAfar);
        for (const auto& [name, drags] : mostAt)
            player.note(fmt::format("most_drags_at_{}", name), drags);
    }

private:
    /// Boxes and tags are many, and named by what they hold.
    std::string nameOf(const Object& thing) {
        if (thing.tag == "itemBox")
            return firstBox.value_or(&thing) == &thing ? (firstBox = &thing, "Box") : "DeliveredBox";
        if (thing.tag == "PriceTag")
            return "Tag";
        return thing.name;
    }

    Player& player;
    int visits = 0;
    int most = 0;
    int mostAfterPreset = 0;
    int mostFromAfar = 0;
    bool refocused = false;
    std::optional<const Object*> firstBox;
    std::map<std::string, int> mostAt;
};

const Run firstplay{
    "firstplay",
    "The first play from the very first launch, in third person and aimed by eye; then the sign, three shoppers and "
    "an order",
    [](Player& player) {
        player.launch();
        player.expect(selectedCharacter() != firstPersonCharacter, "the first play is in third person");
        Reach reach(player);
        reach.listenForPresets();
        playFirstLessons(player, {.shots = "first", .looked = [&](const Object& thing, int drags, bool withinReach) {
                                      reach.judge(thing, drags, withinReach);
                                  }});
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
