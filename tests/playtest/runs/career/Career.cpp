/*
 * Plays one save from its first launch through day after day until level 16, compares the end with
 * the start, then empties the save and trades on from nothing. Each day runs morning errands,
 * chores until the day may end, and the closing report. Grocer and investor act through the same
 * player and charge one ledger, whose own count of the cash is held against the game's. The frame
 * hooks feed gauge, ledger and progress news, so these follow the play without being called from
 * the chores.
 */
#include "engine/ui/Button.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/ShopController.h"
#include "game/state/GameManager.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"
#include "playtest/Learning.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"
#include "playtest/runs/career/Gauge.h"
#include "playtest/runs/career/Investor.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

constexpr int finalLevel = 16;
constexpr double longestDay = 30 * 60; ///< Seconds.
/// Times the base price, by seed. The dearest stays just clear of costing energy.
constexpr float markups[] = {2.9f, 2, 2.5f};
/// The game is left after these shoppers. The last sitting is long, so that whatever piles up in one would show.
constexpr int breaksAfterShopper[] = {9, 12, 31, 70, 104, 135};

class Career {
public:
    explicit Career(Player& player)
        : player(player), grocer(player, ledger, markups[player.options().seed % std::size(markups)]) {
        player.beforeFrame = [this] { gauge.beforeFrame(); };
        player.afterFrame = [this] {
            gauge.afterFrame();
            ledger.watch();
            noticeProgress();
        };
    }
    // The frame hooks hold this: a copy would not be the object they feed, and they are cleared
    // below because the player outlives the career.
    Career(const Career&) = delete;
    ~Career() { player.beforeFrame = player.afterFrame = nullptr; }

    // The checks on growth come before the ruin, and need at least seven days behind them.
    void play() {
        learn();
        while (shopLevel() < finalLevel) {
            prepareDay();
            trade();
            closeDay();
        }
        expectEverythingDone();
        expectNoGrowth();
        loseEverything();
        recover();
    }

private:
    void learn() {
        player.launch();
        playFirstLessons(player);
        // The lessons buy this box without the grocer, so its price is entered by hand before the
        // balance is checked.
        ledger.spend(tuning::products[0].boxPrice);
        ledger.expectBalanced(player);
        reach("tutorial");
        if (player.options().seed % 2 == 0) {
            player.tap("GarageButton");
            player.tap("FirstPerson");
        }
    }

    // Investing goes before ordering: a new licence widens the choice of stock the same morning,
    // and the boxes are bought from what the purchase leaves.
    void prepareDay() {
        // A call may be taken as the day closes, and its countdown would not wait for the errands of the next.
        grocer.seeToOrder();
        leaveStation(player);
        investor.invest();
        grocer.orderStock();
        grocer.fillShelves();
    }

    void trade() {
        const double deadline = player.secondsPlayed() + longestDay;
        while (!grocer.canEndDay()) {
            player.expect(player.secondsPlayed() < deadline, "the day comes to an end");
            grocer.doNextChore();
            // A chore may carry the count past a mark, hence at least rather than equal. Once all
            // marks are used, the first test keeps the index inside the table.
            if (breaks < std::ssize(breaksAfterShopper) && ledger.shoppers >= breaksAfterShopper[breaks])
                takeBreak();
        }
    }

    void takeBreak() {
        player.step(fmt::format("quit and come back, for time {}", ++breaks));
        const auto standing = [] {
            return fmt::format("level {}, licence {}, {} of task {}, flour at {}", shopLevel(),
                               GameManager::licenceTier(), task().Values, task().TaskName, priceOf(ShopItem::Flour));
        };
        const std::string before = standing();
        launchIntoShop(player);
        player.expect(standing() == before, fmt::format("it is still {}, not {}", before, standing()));
        ledger.expectBalanced(player);
    }

    void closeDay() {
        player.step(fmt::format("close day {}", day()));
        player.tap(GameManager::Instance->EndDaybttn, 20);
        player.waitFor("DayReport");
        ledger.closeDay(player);
        player.shot(fmt::format("day-{}", day()));
        const DayCost cost = gauge.closeDay();
        tell(fmt::format("level {}, ${:.2f}, {:.0f} units, {:.0f} objects, {:.1f} MiB, {:.0f} calls a frame",
                         shopLevel(), SaveSystem::Cash(), cost.units, cost.objects, cost.heapMib, cost.logicWork));
        // day() counts these entries, so the news and the picture above still bear the number of
        // the day just played.
        days.push_back(cost);
        player.tap("DayReport/Next day");
        player.waitUntilGone("Dawn");
    }

    void loseEverything() {
        player.step("come back to no cash and no stock");
        // The ledger gives up the whole sum before the save is set to zero, so both stand at
        // nothing when trade resumes.
        ledger.spend(SaveSystem::Cash());
        std::vector<std::string> shelves;
        for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
            shelves.push_back(shelf->ID);
        player.prepareSave([&] {
            SaveSystem::Cash(0);
            for (const std::string& shelf : shelves)
                saveStockedShelf(shelf, {});
            for (const auto& line : tuning::products)
                prefs().remove(line.name);
            prefs().remove("CounterCustomer");
            // Nor anything in a shopper's basket or a box lying about, which would come back on to the shelves.
            for (const char* key : {"UnitsAway", "LooseBoxes"})
                saveFile().saveJson(key, Json::array());
        });
        launchIntoShop(player);
        player.expect(unitsInStock() == 0 && parcelsOf().empty(), "there is nothing to sell");
    }

    // The morning errands are left out, so stock is ordered by the chores within trade(), once
    // they find the shop nearly bare.
    void recover() {
        player.step("watch one video for cash, and trade a whole day on it");
        player.tap(hud().btn_Cash);
        player.tap("+10 cash");
        player.waitUntil("the reward", [] { return SaveSystem::Cash() > 0; });
        // The ledger's own watch sees sales, deliveries and new levels only, so this income is
        // entered by hand.
        ledger.receive(10);
        player.tap("Heading/Close");
        trade();
        closeDay();
    }

    // The record

    int day() const { return int(days.size()) + 1; }
    static const ShopLevel& task() { return GameManager::Instance->shopLevel.at(GameManager::Instance->CurrentTask); }

    void tell(std::string_view news) const {
        if (player.narrates)
            fmt::print("== day {}, minute {:.0f}, shopper {}: {}\n", day(), player.secondsPlayed() / 60,
                       ledger.shoppers, news);
    }

    // A milestone such as licence2 on day 3 is noted as licence2_day with the value 3. The
    // investor's purchases arrive here too.
    void reach(std::string_view milestone) {
        tell(milestone);
        player.note(fmt::format("{}_day", milestone), day());
    }

    void noticeProgress() {
        if (!LevelUpgradeHandler::instance)
            return;
        // The exchange stores the new level and hands back the old, so the news goes out only on
        // the frame where they differ.
        if (std::exchange(level, shopLevel()) != shopLevel())
            tell(fmt::format("level {}, ${:.0f} earned", level, prefs().getFloat("EarnMoney")));
        if (std::exchange(taskName, task().TaskName) != task().TaskName)
            tell(fmt::format("task {} {}", taskName, task().RequiredValues));
        if (taskName == "Delivery" && level < LevelUpgradeHandler::instance->DeleveryActiveAtLevel)
            secondsOnLockedTask += player.frameSeconds;
    }

    void expectEverythingDone() {
        player.step("look back");
        for (const auto& line : tuning::products)
            player.expect(ledger.hasSold(line.kind), fmt::format("{} has been sold", line.name));
        for (const Ref<Object>& piece : GameManager::Instance->Furniture)
            player.expect(piece->isShown(), "the furniture stands in the shop");
        player.expect(selectedCharacter() == Investor::bruno, "the second character is at work");
        player.expect(ledger.deliveries >= 3 && grocer.warehouseOrders > 0, "the bicycle and the warehouse were used");
        player.expect(secondsOnLockedTask < 20 * 60, "the task to deliver does not come long before the bicycle");
        player.note("days", double(days.size()));
        player.note("shoppers", ledger.shoppers);
        player.note("deliveries", ledger.deliveries);
        player.note("ads", player.adsWatched());
        player.note("locked_task_minutes", std::round(secondsOnLockedTask / 60));
        player.note("cash", SaveSystem::Cash());
    }

    /// The last day against whichever of the first week was most alike in stock.
    void expectNoGrowth() {
        const DayCost last = days.back();
        // Days 2 to 7: the first is left out, and with fewer than seven days the span would reach
        // past the end.
        const auto week = std::span(days).subspan(1, 6);
        // With 120 units on the last day, a day with 118 is chosen over one with 90, so that
        // fuller shelves do not pass for growth.
        const DayCost early =
            std::ranges::min(week, {}, [&](const DayCost& each) { return std::abs(each.units - last.units); });
        const auto growth = [&](const char* name, double DayCost::* figure) {
            // 1100 objects against 1040 make a ratio of 1.0577, noted as 5.8 percent.
            const double percent = std::round((last.*figure / early.*figure - 1) * 1000) / 10;
            player.note(fmt::format("{}_growth_percent", name), percent);
            return percent;
        };
        player.expect(growth("object", &DayCost::objects) <= 10, "there are at most a tenth more objects");
        player.expect(growth("memory", &DayCost::heapMib) <= 10, "at most a tenth more memory is used");

        // Only days on end of gross excess count.
        growth("logic", &DayCost::logicWork);
        // The lightest of three late days is held against the heaviest early one: 900, 2600 and
        // 2700 pass against 1000, because 900 is below 2500.
        const double lately = std::ranges::min(std::span(days).last(3), {}, &DayCost::logicWork).logicWork;
        const double atFirst = std::ranges::max(week, {}, &DayCost::logicWork).logicWork;
        player.expect(lately < 2.5 * atFirst,
                      fmt::format("a frame makes about {:.0f} calls, not {:.0f}", atFirst, lately));
    }

    Player& player;
    // Members are built in this order, and the grocer and the investor take references to those
    // above them.
    Ledger ledger;
    Grocer grocer;
    Investor investor{player, ledger, grocer, [this](std::string_view purchase) { reach(purchase); }};
    Gauge gauge;
    std::vector<DayCost> days;
    int breaks = 0;
    int level = 1;
    std::string taskName;
    double secondsOnLockedTask = 0;
};

// The temporary lives until play() returns, so the hooks stay set for the whole run and are
// cleared right after it.
const Run career{"career", "One save from the first launch to level 16, and then back from ruin",
                 [](Player& player) { Career(player).play(); }};

} // namespace
} // namespace pantry
