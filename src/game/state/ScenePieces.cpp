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
#include "game/state/LevelUpgradeHandler.h"
#include "game/tutorial/TutorailMadeBykelm.h"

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
    /// Every entry of a list that the rules index; the list itself may be as short as the scene makes it.
    template <class T>
    void needEach(const std::vector<Ref<T>>& pieces, std::string_view name) {
        for (std::size_t i = 0; i < pieces.size(); ++i)
            if (!pieces[i])
                names.push_back(fmt::format("{}.{}[{}]", owner, name, i));
    }

    std::vector<std::string> names;

private:
    std::string_view owner;
};

// Each piece is named as it is spelt in its component. Every one is named here, even those that are not checked, so
// that a test can tell that none was forgotten.
#define NEED(field) gaps.need(each.field, #field)
#define NEED_EACH(field) gaps.needEach(each.field, #field)
#define UNCHECKED(field) static_cast<void>(#field)

} // namespace

// Every piece of each component that other rules reach through its singleton. Left unchecked are those that its
// rules set as it plays (the selected character, the last parcel, the delivery's destination, the box in the hands,
// and in the registry what registers itself in its first frame), those that may be empty, its own private ones, and
// the unused cutscene's.
std::vector<std::string> missingScenePieces() {
    Gaps gaps;
    gaps.ofEach<GameplayUI>("GameplayUI", [&](const GameplayUI& each) {
        NEED(marketProduct);
        NEED(txt_currentCash);
        NEED(txt_currentEnergy);
        NEED(EnergyPoop);
        NEED(btn_Cash);
        NEED(PlusPng);
        NEED(InformationPanel);
        NEED(txt_infoPanel);
        NEED(btn_Pick);
        NEED(btn_Open);
        NEED(btn_Close);
        NEED(btn_Place);
        NEED(btn_Throw);
        NEED(btn_DoorOpenClose);
        NEED(btn_PriceChange);
        NEED(btn_Checkin);
        NEED(btn_PlacedBox);
        NEED(btn_Enter);
        NEED(btn_Leave);
        NEED(CounterLeave);
        NEED(MovementRegion);
        NEED(CamMovement);
        NEED(OrderCompleted_Panel);
        NEED(CycleControl);
        NEED(ParkingImage);
        NEED(Computer_UI);
        NEED_EACH(Shop_Panels);
        NEED_EACH(btn_Shop_Panel);
        NEED(Discount_Panel);
        NEED(CashArrow);
        NEED(Purchasehand);
        NEED(BuyApplehand);
        NEED(PriceSet_Panel);
        NEED_EACH(PriceProduct);
        NEED_EACH(btn_PriceProduct);
        NEED_EACH(img_ChangeProduct);
        NEED_EACH(txt_productName);
        NEED(img_changeProduct_panel);
        NEED(txt_ProductName);
        NEED(txt_ProductPrice_panel);
        NEED(txt_MarketPrice_panel);
        NEED(txt_PriceUpator_panel);
        NEED(txt_ProfitProduct_panel);
        NEED(EnergyUpdateText);
        NEED(slider_priceUpdator);
        NEED(btn_UpdatePrice);
        gaps.need(each.btn_Throw, "btn_Throw", "Arrow");
        gaps.need(each.btn_DoorOpenClose, "btn_DoorOpenClose", "Open");
        gaps.need(each.btn_DoorOpenClose, "btn_DoorOpenClose", "Close");
        gaps.need(each.btn_PlacedBox, "btn_PlacedBox", "Arrow");
    });
    gaps.ofEach<GameManager>("GameManager", [&](const GameManager& each) {
        NEED(marketItems);
        NEED(ShopCounter);
        NEED(Warehouse);
        NEED(WarehouseActivePanel);
        NEED(TutorialObj);
        NEED(MainCanvas);
        NEED(ShowAdsCanv);
        NEED(RaycastDot);
        NEED(PopmsgTXt);
        NEED(CashPoop);
        NEED(itemSheft);
        NEED_EACH(Characters);
        NEED_EACH(Cameras);
        NEED_EACH(Rigs);
        NEED_EACH(itemHolder);
        NEED(ShipPos);
        NEED_EACH(dliveryPOs);
        NEED_EACH(Furniture);
        NEED_EACH(btn_Furniture);
        NEED(ShipingByTruck);
        NEED(countdownText);
        NEED(txt_shopTask);
        NEED(txt_shopLevelreq);
        NEED_EACH(UnlockProduct);
        NEED_EACH(btn_Lisense);
        NEED_EACH(text_LisensePrice);
        NEED(DayEnable);
        NEED(NightEnable);
        NEED(EndDaybttn);
        NEED(EndDayPopup);
        NEED(InformationPanel);
        UNCHECKED(MainCharacter);
        UNCHECKED(characterRig);
        UNCHECKED(LastParcel);
        UNCHECKED(Cutscene);
        UNCHECKED(playableDirector);
        UNCHECKED(keptBoxes);
        UNCHECKED(shoppersCarrying);
    });
    gaps.ofEach<GameReferance>("GameReferance", [&](const GameReferance& each) {
        NEED(tutorailMadeBykelm);
        NEED(FpsCameraScript);
        NEED(shopController);
        NEED(vehicleEnterExit);
        NEED(offScreenIndicator);
        NEED(boxhandler);
        NEED(shopOpenClose);
        NEED(CashCounterView);
        UNCHECKED(thirdPersonOrbitCamBasic);
        UNCHECKED(basicBehaviour);
        UNCHECKED(bicycleController);
        UNCHECKED(bicycleCamera);
        UNCHECKED(deliverOrder);
    });
    gaps.ofEach<DliveryController>("DliveryController", [&](const DliveryController& each) {
        NEED(marketProducts);
        NEED(BoxForDelivery);
        NEED(DeliveryActivePanel);
        NEED(DliveryCall_Panel);
        NEED(PreOrderPanel);
        NEED_EACH(PreOrders);
        NEED_EACH(img_PreOrder);
        NEED_EACH(txt_PreOrderName);
        NEED_EACH(txt_PreOrderQuantity);
        NEED(OrderPanel);
        NEED_EACH(Orders);
        NEED_EACH(img_Order);
        NEED_EACH(txt_OrderName);
        NEED_EACH(txt_OrderQuantity);
        NEED(WarningText);
        NEED(Cancelbtton);
        NEED(WarningPanel);
        NEED(CanceledPanel);
        NEED(EndTripPanel);
        NEED_EACH(btn_getItem);
        NEED_EACH(Image_getItem);
        NEED_EACH(txt_getItem);
        NEED(Arrow);
        NEED(Cycle);
        NEED(DeliveryCreateArrow);
        NEED(VehicleDirection);
        NEED_EACH(OrderCustomers);
        NEED_EACH(OrderDirections);
        NEED(DoubleRewardBttn);
        UNCHECKED(Direction);
        UNCHECKED(itemSheft);
    });
    gaps.ofEach<ShowMsgHandler>("ShowMsgHandler", [&](const ShowMsgHandler& each) {
        NEED(InstructionPanel);
        NEED(Tittle);
        NEED(MsgPanalTxt);
        NEED(Promotionpanel);
    });
    gaps.ofEach<CashCounter>("CashCounter", [&](const CashCounter& each) {
        NEED(customerDealing);
        NEED(MainCamera);
        NEED(MachinePos);
    });
    gaps.ofEach<PaymentHandler>("PaymentHandler", [&](const PaymentHandler& each) {
        NEED(txt_PayableAmmount);
        NEED(txt_CardAmmount);
        NEED(txt_GiveCardAmmount);
        NEED(txt_ReciviedAmmount);
        NEED(txt_ChangeCashAmmount);
        NEED(txt_GiveCashAmmount);
        NEED(Card_Panel);
        NEED(Cash_Panel);
        NEED(CashPayment_Panel);
        NEED(CardExtraText);
        NEED(CashInitPosition);
        NEED(CashDesPosition);
    });
    gaps.ofEach<OnScreenView>("OnScreenView", [&](const OnScreenView& each) {
        NEED(btn);
        NEED(Particals);
        NEED(ScreenCamera);
        NEED(MainCanvas);
        NEED(DestinationPoint);
        NEED(MonitorZoomPoint);
        if (!each.isComputer) {
            NEED(PlayerDes);
            NEED(CheckoutCamDes);
        }
        UNCHECKED(Campos);
    });
    gaps.ofEach<LevelUpgradeHandler>("LevelUpgradeHandler", [&](const LevelUpgradeHandler& each) {
        NEED(txt_shopLevel);
        NEED(ShopLevelBar);
        NEED(UpgradePanel);
        NEED(StoreLevelText);
        NEED(Level_Reward);
        NEED(DoubleRewardbttn);
    });
    gaps.ofEach<TutorailMadeBykelm>("TutorailMadeBykelm", [&](const TutorailMadeBykelm& each) {
        NEED(infopanal);
        NEED_EACH(ArrowShelf);
        NEED_EACH(ArrowPriceTag);
        NEED(ItemShelf);
        NEED(ShopCheckInpartical);
        NEED(TapPointerPanel);
        NEED_EACH(TapPointerhand);
        NEED(PopUpInfoText);
        NEED(ShopComputerView);
        NEED(ShopCounterArrow);
        NEED(MoveToShopPanal);
        NEED_EACH(ShopBtns);
        NEED(Sprintbtn);
        NEED(shopReadyPanel);
        NEED_EACH(PlayerPos);
        NEED_EACH(CamPos);
        NEED_EACH(indicator);
        NEED(CutScene);
        NEED(Director);
        NEED(SkipButton);
        NEED(FirstIntro);
        NEED(biCyclePosition);
        NEED(VehicleEnterExit);
        NEED(RotateCameraObj);
        NEED_EACH(MoveCharacterObj);
        NEED(TopBarObj);
        NEED(TaskBar);
        NEED(btn_Shop);
        NEED(FollowObj_Panel);
        NEED(LookArrow_Obj);
        NEED(MoveArrow_Obj);
        NEED(ProductCrate);
        NEED(ArrowCrate);
        NEED(ArrowOpenCrate);
        NEED(ArrowDusbin);
        NEED(ThrowButton);
        NEED(ArrowChangeItem);
        NEED(ChangeItemPriceArrow);
        NEED(ChangeItemSliderArrow);
        NEED(changePriceOKArrow);
        NEED(ShopOpenArrow);
        NEED(CashCounterView);
        NEED(CashCounterArrow);
        NEED(CloseCashCounterArrow);
        NEED(ComputerView);
        NEED(ComputerArrow);
        NEED(AddCartArrow);
        NEED(BuyProductArrowArrow);
        NEED(CallArrow);
        NEED(DeclineBtn);
        NEED(CallImage);
        NEED(emptyBox_Pick);
        NEED(PickProductArrow);
        NEED(DeliverPanel);
        NEED(FinalPanel);
        UNCHECKED(Othercycle);
        UNCHECKED(itemBox);
    });
    return std::move(gaps.names);
}

#undef NEED
#undef NEED_EACH
#undef UNCHECKED

void checkScenePieces() {
    if (const std::vector<std::string> missing = missingScenePieces(); !missing.empty())
        throw std::logic_error(fmt::format("the scene lacks {}", fmt::join(missing, ", ")));
}

} // namespace pantry
