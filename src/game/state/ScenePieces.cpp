#include "game/state/ScenePieces.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/PaymentHandler.h"
#include "game/delivery/DliveryController.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

#include <fmt/ranges.h>
#include <stdexcept>

namespace pantry {
namespace {

/// Gathers what is missing from the components of one kind, each checked as it stands in the scene: their singleton
/// handles are set only in their first frames, after this.
class Gaps {
public:
    /// Each `T` in the scene, active or not; at least one must be there.
    template <class T, class Check>
    void ofEach(std::string_view kind, Check check) {
        const std::vector<T*> all = world().findAll<T>();
        if (all.empty())
            names.push_back(fmt::format("{} (none at all)", kind));
        owner = kind;
        for (T* each : all)
            check(*each);
    }

    template <class T>
    void need(const Ref<T>& piece, std::string_view name) {
        if (!piece)
            names.push_back(fmt::format("{}.{}", owner, name));
    }
    /// A child that the rules find by its name.
    template <class T>
    void need(const Ref<T>& piece, std::string_view name, std::string_view childName) {
        need(piece, name);
        if (piece && !piece->object().findChild(childName))
            names.push_back(fmt::format("{}.{}/{}", owner, name, childName));
    }

    std::vector<std::string> names;

private:
    std::string_view owner;
};

} // namespace

std::vector<std::string> missingScenePieces() {
    Gaps gaps;
    gaps.ofEach<GameplayUI>("GameplayUI", [&](const GameplayUI& hud) {
        gaps.need(hud.txt_currentCash, "txt_currentCash");
        gaps.need(hud.btn_Cash, "btn_Cash");
        gaps.need(hud.PlusPng, "PlusPng");
        gaps.need(hud.InformationPanel, "InformationPanel");
        gaps.need(hud.btn_Pick, "btn_Pick");
        gaps.need(hud.btn_Open, "btn_Open");
        gaps.need(hud.btn_Close, "btn_Close");
        gaps.need(hud.btn_Place, "btn_Place");
        gaps.need(hud.btn_Throw, "btn_Throw", "Arrow");
        gaps.need(hud.btn_DoorOpenClose, "btn_DoorOpenClose", "Open");
        gaps.need(hud.btn_DoorOpenClose, "btn_DoorOpenClose", "Close");
        gaps.need(hud.btn_PriceChange, "btn_PriceChange");
        gaps.need(hud.btn_Checkin, "btn_Checkin");
        gaps.need(hud.btn_PlacedBox, "btn_PlacedBox", "Arrow");
        gaps.need(hud.btn_Enter, "btn_Enter");
        gaps.need(hud.btn_Leave, "btn_Leave");
        gaps.need(hud.CounterLeave, "CounterLeave");
        gaps.need(hud.OrderCompleted_Panel, "OrderCompleted_Panel");
        gaps.need(hud.CycleControl, "CycleControl");
        gaps.need(hud.ParkingImage, "ParkingImage");
        gaps.need(hud.Computer_UI, "Computer_UI");
        gaps.need(hud.PriceSet_Panel, "PriceSet_Panel");
        gaps.need(hud.slider_priceUpdator, "slider_priceUpdator");
    });
    gaps.ofEach<GameManager>("GameManager", [&](const GameManager& manager) {
        gaps.need(manager.marketItems, "marketItems");
        gaps.need(manager.Warehouse, "Warehouse");
        gaps.need(manager.WarehouseActivePanel, "WarehouseActivePanel");
        gaps.need(manager.RaycastDot, "RaycastDot");
        gaps.need(manager.PopmsgTXt, "PopmsgTXt");
        gaps.need(manager.ShipingByTruck, "ShipingByTruck");
        gaps.need(manager.EndDaybttn, "EndDaybttn");
        gaps.need(manager.EndDayPopup, "EndDayPopup");
        gaps.need(manager.InformationPanel, "InformationPanel");
    });
    gaps.ofEach<GameReferance>("GameReferance", [&](const GameReferance& registry) {
        gaps.need(registry.shopController, "shopController");
        gaps.need(registry.vehicleEnterExit, "vehicleEnterExit");
        gaps.need(registry.offScreenIndicator, "offScreenIndicator");
        gaps.need(registry.shopOpenClose, "shopOpenClose");
        gaps.need(registry.CashCounterView, "CashCounterView");
    });
    gaps.ofEach<DliveryController>("DliveryController", [&](const DliveryController& delivery) {
        gaps.need(delivery.marketProducts, "marketProducts");
        gaps.need(delivery.VehicleDirection, "VehicleDirection");
        gaps.need(delivery.Arrow, "Arrow");
        gaps.need(delivery.Cycle, "Cycle");
        gaps.need(delivery.DeliveryCreateArrow, "DeliveryCreateArrow");
    });
    gaps.ofEach<ShowMsgHandler>("ShowMsgHandler", [&](const ShowMsgHandler& objectives) {
        gaps.need(objectives.InstructionPanel, "InstructionPanel");
        gaps.need(objectives.Tittle, "Tittle");
        gaps.need(objectives.MsgPanalTxt, "MsgPanalTxt");
        gaps.need(objectives.Promotionpanel, "Promotionpanel");
    });
    gaps.ofEach<CashCounter>("CashCounter", [&](const CashCounter& till) {
        gaps.need(till.customerDealing, "customerDealing");
        gaps.need(till.MainCamera, "MainCamera");
        gaps.need(till.MachinePos, "MachinePos");
    });
    gaps.ofEach<PaymentHandler>("PaymentHandler", [&](const PaymentHandler& payment) {
        gaps.need(payment.txt_PayableAmmount, "txt_PayableAmmount");
        gaps.need(payment.txt_CardAmmount, "txt_CardAmmount");
        gaps.need(payment.txt_GiveCardAmmount, "txt_GiveCardAmmount");
        gaps.need(payment.txt_ReciviedAmmount, "txt_ReciviedAmmount");
        gaps.need(payment.txt_ChangeCashAmmount, "txt_ChangeCashAmmount");
        gaps.need(payment.txt_GiveCashAmmount, "txt_GiveCashAmmount");
        gaps.need(payment.Card_Panel, "Card_Panel");
        gaps.need(payment.Cash_Panel, "Cash_Panel");
        gaps.need(payment.CashPayment_Panel, "CashPayment_Panel");
        gaps.need(payment.CardExtraText, "CardExtraText");
        gaps.need(payment.CashInitPosition, "CashInitPosition");
        gaps.need(payment.CashDesPosition, "CashDesPosition");
    });
    gaps.ofEach<OnScreenView>("OnScreenView", [&](const OnScreenView& station) { gaps.need(station.btn, "btn"); });
    return std::move(gaps.names);
}

void ScenePieces::onCreate() {
    if (const std::vector<std::string> missing = missingScenePieces(); !missing.empty())
        throw std::logic_error(fmt::format("the scene lacks {}", fmt::join(missing, ", ")));
}

} // namespace pantry
