#include "game/state/ScenePieces.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleController.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuHandler.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/CharacterView.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/store/UIManager.h"
#include "game/tutorial/GameTutorial.h"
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

    /// The same for a kind that only some scenes have.
    template <class T, class Check>
    void ofAny(std::string_view kind, Check check) {
        owner = kind;
        for (T* each : world().findAll<T>())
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

// Every piece of each component that other rules reach through its singleton or the registry. Left unchecked are
// those that its rules set as it plays (the selected character, the last parcel, the delivery's destination and
// shopper, the box in the hands, whatever was looked at last, the shopper restored last, the people in the queue), what
// a component finds or registers itself in its first frame, those that may be empty (a box with no lid, the garage's
// way back to a menu that the gameplay scene has not), its own private ones, and the unused cutscene's.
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
    gaps.ofEach<BasicBehaviour>("BasicBehaviour", [&](const BasicBehaviour& each) {
        UNCHECKED(anim);
        UNCHECKED(behaviours);
        UNCHECKED(camScript);
        UNCHECKED(overridingBehaviours);
        NEED(playerCamera);
        UNCHECKED(rBody);
    });
    gaps.ofEach<TarvoScripts::BicycleCamera>("BicycleCamera",
                                             [&]([[maybe_unused]] const TarvoScripts::BicycleCamera& each) {
                                                 UNCHECKED(perfectMouseLook);
                                                 UNCHECKED(target);
                                             });
    gaps.ofEach<TarvoScripts::BicycleController>("BicycleController", [&](const TarvoScripts::BicycleController& each) {
        NEED(fPhysicsWheel);
        UNCHECKED(fPhysicsWheelConfigJoint);
        UNCHECKED(fWheelRb);
        NEED(rPhysicsWheel);
        UNCHECKED(rWheelRb);
        UNCHECKED(rb);
    });
    gaps.ofEach<BoxHandler>("BoxHandler", [&]([[maybe_unused]] const BoxHandler& each) {
        UNCHECKED(between);
        UNCHECKED(boxAnim);
        UNCHECKED(itemHolder);
    });
    gaps.ofEach<CameraScript>("CameraScript", [&](const CameraScript& each) {
        UNCHECKED(camera);
        UNCHECKED(cameraTransform);
        UNCHECKED(t);
        NEED(viewTarget);
    });
    gaps.ofEach<CharacterView>("CharacterView", [&]([[maybe_unused]] const CharacterView& each) { UNCHECKED(figure); });
    gaps.ofEach<CheckCustomer>("CheckCustomer",
                               [&]([[maybe_unused]] const CheckCustomer& each) { UNCHECKED(customers); });
    gaps.ofEach<CustomerSpawner>("CustomerSpawner", [&](const CustomerSpawner& each) {
        NEED_EACH(CashCountPoints);
        NEED(CounterSpawnPos);
        UNCHECKED(CustomerDesPoint);
        NEED(CustomerDesPointRight);
        NEED(FinalDestination);
        NEED_EACH(SpawnPostion);
        NEED_EACH(SpawnPostionRight);
        NEED(checkCustomer);
        UNCHECKED(currentDestination);
        UNCHECKED(spawncustomer);
        UNCHECKED(waitingCustomer);
    });
    gaps.ofEach<DeliverOrder>("DeliverOrder", [&](const DeliverOrder& each) {
        NEED(BiCycle);
        NEED(BiCyclist);
        UNCHECKED(C_Anim);
        NEED(Camera);
        NEED(Current_CustomerPosition);
        UNCHECKED(Customer);
        NEED(CustomerPosition);
        UNCHECKED(P_Anim);
        NEED(Particles);
        NEED(ReciptPanel);
        NEED(ShopPoint);
        NEED_EACH(TotalProducts);
        NEED(Vehicle);
        NEED(boxhandler);
        NEED(btn_Collect);
        UNCHECKED(deliveryCashHandler);
        UNCHECKED(deliveryCustomer);
        NEED_EACH(img_Product);
        NEED(marketProducts);
        NEED(playerPosition);
        NEED(splineComputer);
        UNCHECKED(standIn);
        NEED(txt_DeliveryCharges);
        NEED_EACH(txt_ProductName);
        NEED_EACH(txt_ProductPrice);
        NEED_EACH(txt_ProductQuantity);
        NEED_EACH(txt_ProductTotalPrice);
        NEED(txt_TotalPrice);
    });
    gaps.ofAny<GameTutorial>("GameTutorial", [&](const GameTutorial& each) {
        NEED(AddCartArrow);
        NEED(ArrowChangeItem);
        NEED(ArrowCrate);
        NEED(ArrowDusbin);
        NEED(ArrowOpenCrate);
        NEED(ArrowShelf);
        NEED(ArrowThrow);
        NEED(BuyProductArrowArrow);
        NEED(CallArrow);
        NEED(CallImage);
        NEED(CashCounterArrow);
        NEED(CashCounterView);
        NEED(ChangeItemPriceArrow);
        NEED(ChangeItemSliderArrow);
        NEED(CloseCashCounterArrow);
        NEED(ClosechangePriceArrow);
        NEED(ComputerArrow);
        NEED(ComputerView);
        NEED(CutScene);
        NEED(DeclineBtn);
        NEED(DeliverPanel);
        NEED(Director);
        NEED(FinalPanel);
        NEED(FirstIntro);
        NEED(FollowObj_Panel);
        NEED(LookArrow_Obj);
        NEED(MoveArrow_Obj);
        NEED_EACH(MoveCharacterObj);
        NEED(PickProductArrow);
        NEED(ProductCrate);
        NEED(RotateCameraObj);
        NEED(ShopOpenArrow);
        NEED(SkipButton);
        NEED(TaskBar);
        NEED(ThrowButton);
        NEED(TopBarObj);
        NEED(VehicleEnterExit);
        NEED(biCyclePosition);
        NEED(btn_Shop);
        NEED(changePriceOKArrow);
        NEED(emptyBox_Pick);
        NEED_EACH(indicator);
        UNCHECKED(itemBox);
    });
    gaps.ofEach<Garage>("Garage", [&](const Garage& each) {
        NEED(BuyButton);
        NEED_EACH(Characters);
        NEED(CongratsPanel);
        NEED(CongratsText);
        NEED_EACH(DeactiveOnEnable);
        NEED_EACH(HL);
        NEED(HireCutscene);
        NEED_EACH(Lock);
        NEED(OneTimeWatchBttn);
        NEED(Owned);
        NEED(Panel);
        NEED(Price);
        NEED(RVUnlock);
        NEED(Selection);
        NEED(WatchRewardText);
        UNCHECKED(mainMenuHandler);
    });
    gaps.ofEach<PromotionHandler>("PromotionHandler",
                                  [&](const PromotionHandler& each) { NEED_EACH(PromotionPanels); });
    gaps.ofEach<RaycastController>("RaycastController", [&]([[maybe_unused]] const RaycastController& each) {
        UNCHECKED(boxHandler);
        UNCHECKED(doorCloses);
        UNCHECKED(doorOpens);
        UNCHECKED(dustbin);
        UNCHECKED(itemSheft);
        UNCHECKED(lastTarget);
        UNCHECKED(onScreenView);
        UNCHECKED(placeArrow);
        UNCHECKED(playerCamera);
        UNCHECKED(priceTagController);
        UNCHECKED(rayBox);
        UNCHECKED(shopOpenClose);
        UNCHECKED(throwArrow);
    });
    gaps.ofEach<ShopController>("ShopController", [&](const ShopController& each) {
        NEED_EACH(Shelfs);
        NEED_EACH(_shelf);
    });
    gaps.ofEach<ShopOpenClose>("ShopOpenClose", [&](const ShopOpenClose& each) {
        NEED(Close);
        NEED(Open);
        NEED(animator);
    });
    gaps.ofEach<SoundHandler>("SoundHandler", [&](const SoundHandler& each) {
        NEED(Mfx);
        NEED(Sfx);
    });
    gaps.ofEach<ThirdPersonOrbitCamBasic>("ThirdPersonOrbitCamBasic", [&](const ThirdPersonOrbitCamBasic& each) {
        UNCHECKED(cam);
        NEED(player);
    });
    gaps.ofEach<UIManager>("UIManager", [&](const UIManager& each) {
        NEED(CartItemPos);
        NEED(InsufficientcashPanel);
        NEED(SkipTimePln);
        NEED(StorePanel);
        NEED(buyButton);
        NEED(dayText);
        NEED_EACH(productCardControllers);
        NEED(timeText);
        NEED(totalAmount);
        NEED(totalDiscount);
        NEED(totalQuantity);
    });
    gaps.ofEach<VehicleEnterExit>("VehicleEnterExit", [&](const VehicleEnterExit& each) {
        NEED(BikePlacePos);
        NEED(CharacterControl);
        NEED(CycleControl);
        UNCHECKED(HoldingCrate);
        NEED(Particle);
        NEED(PlacedPoint);
        NEED(biCycleCamera);
        NEED(biCycleCharacter);
        NEED(bicycle);
    });
    return std::move(gaps.names);
}

std::vector<std::string> missingMenuPieces() {
    Gaps gaps;
    gaps.ofEach<MainMenuHandler>("MainMenuHandler", [&](const MainMenuHandler& each) {
        NEED(Genderr);
        NEED(InputField);
        NEED(Loading);
        NEED(MainMEnu);
        NEED(img_ShopLevelBar);
        NEED(name);
        NEED(txt_currentCash);
        NEED(txt_shopLevel);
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

void checkMenuPieces() {
    if (const std::vector<std::string> missing = missingMenuPieces(); !missing.empty())
        throw std::logic_error(fmt::format("the menu lacks {}", fmt::join(missing, ", ")));
}

} // namespace pantry
