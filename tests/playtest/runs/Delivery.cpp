#include "content/scenes/TownPlan.h"
#include "engine/core/GameClock.h"
#include "engine/ui/Button.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "playtest/Delivering.h"
#include "playtest/Overlaps.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"
#include "playtest/Trading.h"

namespace pantry {
namespace {

using enum ShopItem;

/// Each kind has a shelf to itself, so that an order of two lines is always from two shelves.
constexpr std::pair<const char*, ShopItem> shelves[] = {
    {"Shelf_Pantry", Flour}, {"Shelf_Fruit", Apple}, {"Shelf_Fridge", Drink}};

/// Behind the shop fronts across the street.
constexpr Vec3 throughAWall{-32, 0, -20};

bool dayIsOver() {
    return GameManager::Instance->EndDaybttn->isShown();
}

bool isPaying() {
    const PaymentHandler& payment = *PaymentHandler::instance;
    return payment.Card_Panel->isActive() || payment.Cash_Panel->isActive();
}

/// The pavement before the shop front, from one neighbour's door to the other's.
constexpr townPlan::Area beforeTheShop{{townPlan::doorwayWest - 7, -4.5f}, {townPlan::doorwayEast + 7, 0.2f}};
/// Those who stand aside for each other, or for a parcel, for a moment: more is a pile.
constexpr int mostWaitingOutside = 3;

/// Those on the pavement before the shop who have not walked half a metre in the last few seconds of the game's own
/// time, which stands still under an advert, and how far the passers-by there come inside each other.
class Pavement {
public:
    int waiting = 0, most = 0;
    Overlaps overlaps;

    void watch(double now) {
        waiting = 0;
        std::vector<Vec3> outside;
        std::map<const Customer*, Trail> seen;
        for (const Customer* shopper : world().findAll<Customer>()) {
            const Vec3 at = level(shopper->object().child("Figure").position());
            Trail trail = trails.contains(shopper) ? trails[shopper] : Trail{at, now};
            if (glm::distance(at, trail.from) > 0.5f)
                trail = {at, now};
            if (beforeTheShop.contains(at) && now - trail.since > 4)
                ++waiting;
            if (!townPlan::shopFloor.contains(at))
                outside.push_back(at);
            seen[shopper] = trail;
        }
        for (std::size_t i = 0; i < outside.size(); ++i)
            for (std::size_t j = i + 1; j < outside.size(); ++j)
                overlaps.record("two passers-by", 2 * bodyRadius - glm::distance(outside[i], outside[j]),
                                fmt::format("at ({:.2f}, {:.2f})", outside[i].x, outside[i].z));
        trails = std::move(seen);
        most = std::max(most, waiting);
    }

private:
    struct Trail {
        Vec3 from;
        double since;
    };
    std::map<const Customer*, Trail> trails;
};

/// How many frames in a row each has held; a few of them are allowed their frame to catch up.
struct Watch {
    int overPayment = 0, onBareShelves = 0, withoutCancel = 0;
};

/// Keeps shop, because that is what makes the phone ring, and delivers what is ordered.
class Courier {
public:
    explicit Courier(Player& player) : player(player) {}

    void play() {
        player.afterFrame = [this] { keepWatch(); };
        openAtLevelTen();
        declineACall();
        takeACallMidPayment();
        letAnOrderRunOut();
        cancelWhileRiding();
        crashOnTheWay();
        deliverToEveryHouse();
        stayOut();

        player.step("serve a shopper afterwards");
        refillShelves(); // Those who came in after the ride may have emptied them again.
        enterStation(player, counterStation());
        startTheNextDayIfDue();
        serveShopper(player);
        sellOut();
        player.note("calls", calls);
        player.note("houses", double(served.size()));
        player.note("earned", earned);
        player.note("most_waiting_outside", pavement.most);
        player.note("passers_by_overlap", pavement.overlaps.worst["two passers-by"]);
    }

private:
    /// A call never comes up over the keypad or the change, nor for shelves that are bare, and an order taken can
    /// always be called off on foot.
    void keepWatch() {
        if (!DliveryController::Instance || !PaymentHandler::instance)
            return;
        pavement.watch(gameClock().now);
        player.expect(pavement.waiting <= mostWaitingOutside, "no pile of shoppers waits before the shop");
        if (pavement.overlaps.fault)
            player.fail(*pavement.overlaps.fault);
        const auto holds = [this](bool now, int& frames, const char* fault) {
            frames = now ? frames + 1 : 0;
            player.expect(frames < 4, fault);
        };
        holds(phoneIsRinging() && isPaying(), watch.overPayment, "no call comes up over a payment");
        holds(phoneIsRinging() && unitsInStock() == 0, watch.onBareShelves, "no call rings for bare shelves");
        const bool onFoot = walker().isShown() && !OnScreenView::inUse && GameManager::Instance->MainCanvas->isShown();
        holds(deliveries().isOrderPlaced && onFoot && !player.sees("CancelOrder"), watch.withoutCancel,
              "an order taken can be cancelled on foot");
    }

    void openAtLevelTen() {
        player.prepareSave([] {
            saveTutorialDone();
            saveLevel(10);
            saveFile().saveInt(CommonValues::License, 2);
            for (const auto& [shelf, kind] : shelves)
                saveStockedShelf(shelf, {kind, kind, kind});
        });
        launchIntoShop(player);
        player.expect(player.reads("Shop LVL 10"), "the shop is at level 10");
        claimLevelsAsTheyCome(player);
        player.whenever([this] { return player.canTap("WarehouseNews/Great!"); },
                        [this] { player.tap("WarehouseNews/Great!"); });
        player.whenever([this] { return callIsInTheWay(player); },
                        [this] { onRing ? std::exchange(onRing, nullptr)() : declineCall(player); });
        // Shoppers who came after an order was taken can keep the counter busy until its time is up: take the time.
        player.whenever([this] { return !lettingAnOrderRunOut && player.canTap("MoreTime"); },
                        [this] { player.tap("MoreTime"); });
        setShopOpen(player, true);
    }

    void startTheNextDayIfDue() {
        if (dayIsOver() && !isAnyoneQueueing())
            endDay(player);
    }

    /// Serves at the counter until the call has been answered and the queue has gone.
    void workUntilCalled(std::function<void()> answer) {
        onRing = std::move(answer);
        ++calls;
        const float usualFrame = std::exchange(player.frameSeconds, 1.0f / 20); // Most of this is waiting.
        enterStation(player, counterStation());
        while (onRing || isAnyoneQueueing()) {
            player.waitUntil("a shopper or a call", [&] { return !onRing || isAnyoneQueueing() || dayIsOver(); }, 90);
            if (isAnyoneQueueing())
                serveShopper(player);
            else if (onRing)
                startTheNextDayIfDue();
        }
        player.frameSeconds = usualFrame;
    }

    void takeOrder() {
        workUntilCalled([this] { acceptCall(player); });
        if (player.sees("OrderWarning"))
            player.tap("MoreTime");
        leaveStation(player);
    }

    /// With the shop shut, so that nobody comes in who would make the phone ring.
    void refillShelves() {
        if (std::ranges::all_of(shelves, [](const auto& shelf) { return unitsInStock(shelf.second) >= 9; }))
            return;
        setShopOpen(player, false);
        for (const auto& [shelf, kind] : shelves) {
            const int boxes = (18 - unitsInStock(kind)) / 6;
            if (boxes == 0)
                continue;
            orderBoxes(player, kind, boxes);
            awaitDeliveries(player, true);
            while (!parcelsOf(kind).empty())
                restock(player, kind);
        }
        setShopOpen(player, true);
    }

    /// A slow rider, who looks about the town after the hand-over before riding back, with a parcel left lying on
    /// the pavement: back at the shop there is no crowd before it, nobody stands inside anybody out there, and once
    /// the queue is served and the parcel shelved, shoppers come in again.
    void stayOut() {
        player.step("stay out on a delivery");
        refillShelves(); // The last ride may have taken what the phone rings for.
        orderBoxes(player, Flour, 1);
        awaitDeliveries(player, true);
        takeOrder();
        setOut(player);
        rideToHouse(player);
        collectReceipt(player);
        const float usualFrame = std::exchange(player.frameSeconds, 1.0f / 20);
        player.wait(240);
        player.frameSeconds = usualFrame;
        player.shot("away");
        rideHome(player);
        player.shot("back");
        player.note("most_waiting_while_away", pavement.most);
        // The queue that waited is served first: while it is full the gate stays shut.
        enterStation(player, counterStation());
        while (isAnyoneQueueing())
            serveShopper(player);
        // The order and the queue may have left the shelves bare: the parcel is carried in, and the rest ordered.
        leaveStation(player);
        while (!parcelsOf(Flour).empty())
            restock(player, Flour);
        refillShelves();
        enterStation(player, counterStation());
        while (isAnyoneQueueing())
            serveShopper(player);
        // Those already inside may still come to the till meanwhile: they are served.
        // After the day's last shopper nobody comes in until the next day.
        const int came = *GameEvents::ItemPick;
        for (int served = 0; *GameEvents::ItemPick == came; ++served) {
            player.waitUntil(
                "a shopper to come in again",
                [&] { return *GameEvents::ItemPick > came || isAnyoneQueueing() || dayIsOver(); }, 60);
            if (*GameEvents::ItemPick > came)
                break;
            player.expect(served < 4, "a shopper comes in again once those inside are served");
            if (isAnyoneQueueing())
                serveShopper(player);
            else
                startTheNextDayIfDue();
        }
        leaveStation(player);
    }

    void declineACall() {
        player.step("decline a call");
        workUntilCalled([this] {
            player.shot("call");
            declineCall(player);
        });
        player.expect(!deliveries().isOrderPlaced, "no order is placed");
    }

    /// A slow cashier keeps the keypad or the change open through a poll for calls: the call waits for the payment.
    void takeACallMidPayment() {
        player.step("take a call that came due mid-payment");
        const float usualFrame = std::exchange(player.frameSeconds, 1.0f / 20);
        ++calls;
        while (!deliveries().isOrderPlaced) {
            if (unitsInStock() < 9) { // What the phone rings for.
                if (OnScreenView::inUse)
                    leaveStation(player);
                refillShelves();
            }
            if (!OnScreenView::inUse)
                enterStation(player, counterStation());
            player.waitUntil("a shopper", [] { return isAnyoneQueueing() || dayIsOver(); }, 90);
            if (!isAnyoneQueueing()) {
                startTheNextDayIfDue();
                continue;
            }
            if (*GameEvents::ItemPick < visitsPerCall) {
                serveShopper(player);
                continue;
            }
            scanGoods(player);
            takeTender(player);
            if (*GameEvents::ItemPick < visitsPerCall) { // A call came before the payment did, and was declined.
                takePayment(player);
                continue;
            }
            player.wait(31);
            player.expect(!phoneIsRinging(), "the phone waits while the payment is taken");
            player.shot("slow-payment");
            onRing = [this] {
                player.shot("call-after-payment");
                acceptCall(player);
            };
            takePayment(player);
            awaitTheCallAfterPayment();
        }
        player.frameSeconds = usualFrame;
        leaveStation(player);
        cancel();
    }

    /// The call rings within a few seconds of the payment; if the poll for calls fell in a rebuild of the stock list
    /// it missed, and the phone rings at the next one, up to 30 s later. That one may fall in the next shopper's sale,
    /// which the call waits for: that shopper is served, and the time spent serving is not counted. Should the queue
    /// empty the shelves first, no call can come: the grocer gives up on it, to fill them and try again.
    void awaitTheCallAfterPayment() {
        double idle = 0;
        for (int sales = 0; onRing; ++sales) {
            if (unitsInStock() == 0) {
                onRing = nullptr;
                return;
            }
            player.expect(sales < 3, "the call rings at the first poll after the payment that finds no sale");
            const double from = player.secondsPlayed();
            player.waitUntil(
                "the call", [this] { return !onRing || isAnyoneQueueing() || unitsInStock() == 0; },
                float(10 + 30 - idle));
            idle += player.secondsPlayed() - from;
            if (onRing && isAnyoneQueueing())
                serveShopper(player);
        }
    }

    /// A shop of a single row: a call comes only while something is left, and its caller hangs up as it sells out.
    void sellOut() {
        player.step("sell out");
        player.prepareSave([] {
            for (const char* shelf : {"Shelf_Grocery", "Shelf_Fridge", "Shelf_Household", "Shelf_Fruit",
                                      "Shelf_Vegetables", "Shelf_BoughtShelf", "Shelf_BoughtRack"})
                saveStockedShelf(shelf, {});
            saveStockedShelf("Shelf_Pantry", {Flour});
            prefs().setInt("SATISFIED_CUSTOMER", 0); // A new day, so that shoppers come.
        });
        launchIntoShop(player);
        setShopOpen(player, true);
        enterStation(player, counterStation());
        const float usualFrame = std::exchange(player.frameSeconds, 1.0f / 20);
        while (unitsInStock() > 0 || anyoneShopping() || isAnyoneQueueing()) {
            player.waitUntil(
                "a shopper at the counter, or the last one gone",
                [] { return isAnyoneQueueing() || (unitsInStock() == 0 && !anyoneShopping()); }, 120);
            if (isAnyoneQueueing())
                serveShopper(player);
            startTheNextDayIfDue();
        }
        player.wait(35);
        player.frameSeconds = usualFrame;
        player.expect(!deliveries().isOrderPlaced, "no order was taken for bare shelves");
    }

    void letAnOrderRunOut() {
        player.step("let an order run out");
        lettingAnOrderRunOut = true;
        refillShelves(); // The call before may have left them too bare for shoppers or a call.
        workUntilCalled([this] {
            player.tap("AcceptBtn");
            player.shot("new-order");
            player.tap("StartOrder");
        });
        player.wait(2);
        player.shot("countdown-at-the-counter");
        for (const char* panel : {"OrderWarning", "OrderCancelled"}) {
            while (!player.sees(panel)) {
                player.waitUntil(panel, [&] { return player.sees(panel) || isAnyoneQueueing(); }, 35);
                if (!player.sees(panel))
                    serveShopper(player);
            }
            player.shot(panel);
            player.tap(player.sees("MoreTime") ? "MoreTime" : "OrderCancelled/OK");
            player.frame();
        }
        lettingAnOrderRunOut = false;
        leaveStation(player);
    }

    void cancelWhileRiding() {
        player.step("fill the crate from two shelves");
        refillShelves();
        takeOrder();
        player.expect(deliveries().DliveryOrder.size() == 2, "the order has two lines");
        faceBox(player, *deliveries().BoxForDelivery);
        player.shot("crate");
        fetchCrate(player);
        takeLine(player);
        faceShelf(player, *shelfHolding(deliveries().DliveryOrder.front().shopItem));
        player.shot("second-shelf");
        takeLine(player);
        faceBicycle(player);
        player.shot("full-crate");
        loadCrate(player);
        mountBicycle(player);
        player.wait(0.6f);
        player.shot("mounted");

        player.step("cancel while riding");
        const double setOff = player.secondsPlayed();
        rideAlong(player, {.until = [&] { return player.secondsPlayed() > setOff + 4; }});
        player.shot("riding");
        cancel();
    }

    void cancel() {
        player.tap("CancelOrder");
        player.expect(walker().isShown() && !deliveries().isOrderPlaced, "the player is on foot, with no order");
    }

    void crashOnTheWay() {
        player.step("crash and get back on");
        refillShelves();
        takeOrder();
        setOut(player);
        crashInto(player, throughAWall);
        player.wait(1.5f);
        player.shot("crash");
        getBackOn(player);
        finishDelivery(true);
    }

    /// The house is drawn by lot, so a ride to one that has had its turn is called off.
    void deliverToEveryHouse() {
        player.step("switch to first person");
        player.tap("ViewButton");
        while (served.size() < townPlan::homes.size()) {
            player.step(fmt::format("take call {}", calls + 1));
            player.expect(calls < 60, "every house comes up");
            refillShelves();
            takeOrder();
            if (std::ranges::all_of(deliveries().DliveryOrder, shelfHolding, &AvailableItems::shopItem)) // Or sold out.
                setOut(player);
            if (bicycleSpot().onBike && !served.contains(houseName()))
                finishDelivery(false);
            else
                cancel();
        }
    }

    static std::string houseName() { return GameReferance::instance->deliverOrder->object().name; }

    void finishDelivery(bool doubled) {
        player.step("deliver to " + houseName());
        rideToHouse(player, served.size() % 2 == 1);
        player.wait(1.7f);
        player.shot(fmt::format("hand-over-{}", served.size() + 1));
        player.waitFor("Receipt");
        if (doubled)
            player.shot("receipt");

        const float bill = GameReferance::instance->deliverOrder->TotalCollect.dollars(), before = SaveSystem::Cash();
        const float paid = collectReceipt(player, doubled);
        player.expect(paid == (doubled ? 2 * bill : bill) && SaveSystem::Cash() > before + paid - 0.01f,
                      "the receipt is paid");
        earned += paid;
        served.insert(houseName());
        rideHome(player);
    }

    static constexpr int visitsPerCall = 5; ///< Shoppers who come in before the phone may ring.

    Player& player;
    Watch watch;
    Pavement pavement;
    std::function<void()> onRing; ///< How the next call is to be answered; if not at all, it is declined.
    std::set<std::string> served;
    int calls = 0;
    float earned = 0;
    bool lettingAnOrderRunOut = false; ///< Its warning is answered by the step itself.
};

const Run delivery{"delivery", "Calls declined, missed and cancelled, a crash, and a paid ride to every house",
                   [](Player& player) { Courier(player).play(); }};

} // namespace
} // namespace pantry
