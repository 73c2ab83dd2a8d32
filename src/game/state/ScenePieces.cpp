/*
 * Walks the loaded world and lists the references that its components leave empty, so that an
 * incomplete scene ends in one error naming all its gaps. The two functions that return a list
 * each build a Gaps, which sorts the components by class, and hand it to checkEveryKind, whose
 * checks are the same for the gameplay scene and the menu. What differs is which kinds must be
 * present at least once. The two functions that throw turn a list that is not empty into a
 * std::logic_error. Gaps keeps plain pointers, so the scene must be complete before a check and
 * stay unchanged while it runs.
 */
#include "game/state/ScenePieces.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleSounds.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/bicycle/CyclistAnimController.h"
#include "game/bicycle/KickStand.h"
#include "game/bicycle/ProceduralIKHandler.h"
#include "game/bicycle/SlidesOffFaces.h"
#include "game/bicycle/SuspensionManager.h"
#include "game/bicycle/TPSCamSwitch.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/Guides.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/CharacterButton.h"
#include "game/hud/DayEndHandler.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/SaveNotice.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/menus/GameSettings.h"
#include "game/menus/Garage.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/PanelBehaviours.h"
#include "game/player/BasicBehaviour.h"
#include "game/player/CameraScript.h"
#include "game/player/CharacterView.h"
#include "game/player/Characters.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/KeepsLoadClear.h"
#include "game/player/LeavesOutPeopleAtTheEyes.h"
#include "game/player/MoveBehaviour.h"
#include "game/player/ThirdPersonOrbitCamBasic.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/LevelUpgradeHandler.h"
#include "game/state/SaveSystem.h"
#include "game/store/ProductCardController.h"
#include "game/store/UIManager.h"
#include "game/tutorial/GameTutorial.h"
#include "game/tutorial/OffScreenIndicator.h"
#include "game/tutorial/TutorailMadeBykelm.h"

#include <fmt/ranges.h>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace pantry {
namespace {

/// Where an object stands in the scene, as "Managers/ShopLevel".
std::string pathOf(const Object& object) {
    // The recursion climbs to the root first and adds the names on the way back, so the outermost
    // object comes first and an object with no parent gives its bare name. Siblings of the same
    // name give the same path; nothing is added to tell them apart.
    return object.parent() ? pathOf(*object.parent()) + "/" + object.name : object.name;
}

/// Gathers what is missing from the components of each kind, each checked as it stands in the scene: their singleton
/// handles are set only in their first frames, after this.
class Gaps {
public:
    /// The kinds that a scene cannot do without.
    explicit Gaps(std::initializer_list<std::string_view> needed) : needed(needed) {
        // One pass over the world serves all the later calls of `of`, which then cost a lookup
        // rather than another walk. The pointers kept do not own the components and are not
        // refreshed: one added after this is not checked, and one destroyed would leave a dangling
        // pointer. A Gaps should therefore live no longer than a single check.
        for (Object* object : world().allObjects())
            for (const auto& component : object->components()) {
                // typeid gives the class of the object itself when it is applied to a reference to
                // a polymorphic type, which is what this line provides. Applied to the smart
                // pointer or to the result of get(), it would give the pointer's type, and all the
                // components would land under one key.
                const Component& part = *component;
                byKind[typeid(part)].push_back(component.get());
            }
    }

    /// Each `T` in the scene, active or not, however many there are; at least one if the scene needs the kind. A kind
    /// derived from `T` is checked as a kind of its own.
    template <class T, class Check>
    void of(std::string_view kind, Check check) {
        // The square brackets make an empty list for a class that the world does not hold, so an
        // absent kind needs no case of its own: the test below sees the empty list and the loop
        // does nothing. The key is the exact class `T`, which is also what makes the unchecked
        // static_cast in the loop valid.
        const std::vector<Component*>& all = byKind[typeid(T)];
        // The kind is matched by its text, not by `T`, so the string must be spelt here as in the
        // list given to the constructor. An absent kind that is not on that list is no gap. A
        // listed name for which checkEveryKind makes no call has no effect, because absence is
        // noticed only here. One component is enough, and several are accepted.
        if (all.empty() && std::ranges::find(needed, kind) != needed.end())
            names.push_back(fmt::format("{} (none at all)", kind));
        // Set here, and the holder in the loop, so that the checks pass only the name of a field
        // and lacks can add the rest. The need functions therefore belong inside `check`: called
        // from elsewhere they would find the holder null, or still pointing to the last object of
        // an earlier kind.
        owner = kind;
        for (Component* each : all) {
            holder = &each->object();
            check(static_cast<const T&>(*each));
        }
    }

    // Adds a name if `piece` tests false and otherwise does nothing. It does not end the check, so
    // a single run gathers all the gaps instead of stopping at the first.
    template <class T>
    void need(const Ref<T>& piece, std::string_view name) {
        if (!piece)
            lacks(name);
    }
    /// A child that the rules find by its name.
    template <class T>
    void need(const Ref<T>& piece, std::string_view name, std::string_view childName) {
        // The plain check reports the piece itself, and the test that follows keeps an empty piece
        // from being dereferenced. One call thus adds at most one name: "btn_Throw" if the button
        // is absent, or "btn_Throw/Arrow" if it is there without that child.
        need(piece, name);
        if (piece && !piece->object().findChild(childName))
            lacks(fmt::format("{}/{}", name, childName));
    }
    /// Every entry of a list that the rules index; the list itself may be as short as the scene makes it.
    template <class List>
    void needEach(const List& pieces, std::string_view name) {
        // std::size takes built-in arrays as well as containers, so both sorts of field can be
        // passed. The index goes into the name: in a list of three whose second entry is empty,
        // the gap is name[1]. An empty list adds nothing, which suits rules that go through
        // whatever is there; those that reach for a fixed index need needAtLeast.
        for (std::size_t i = 0; i < std::size(pieces); ++i)
            if (!pieces[i])
                lacks(fmt::format("{}[{}]", name, i));
    }
    /// A list that the rules index up to `count`.
    template <class List>
    void needAtLeast(const List& pieces, std::size_t count, std::string_view name) {
        // Goes over the whole list, so an empty entry beyond `count` is reported as well.
        needEach(pieces, name);
        // Names only the first absent index, however great the shortfall: a list of one where
        // three are wanted gives name[1] and not name[2] too. That index is the list's own length,
        // so it cannot repeat an entry that needEach has just named.
        if (std::size(pieces) < count)
            lacks(fmt::format("{}[{}]", name, std::size(pieces)));
    }

    // Filled in the order of the calls in checkEveryKind, then of the objects in the world, then
    // of the fields within a check. The hash map is looked up by key and not walked here, so its
    // own order does not show, and the same world gives the same list.
    std::vector<std::string> names;

private:
    /// As "ItemSheft.PriceTags[2] on Shelf_Pantry": which component, which field, which object.
    void lacks(std::string_view field) { names.push_back(fmt::format("{}.{} on {}", owner, field, pathOf(*holder))); }

    // Views of the string literals that the callers pass. Text put together at run time would have
    // to outlive the Gaps.
    std::vector<std::string_view> needed;
    /// Every component in the scene, gathered in one pass, in the order of `World::allObjects`.
    std::unordered_map<std::type_index, std::vector<Component*>> byKind;
    // The kind being checked, as a view of the text passed to `of`. No copy is needed, since lacks
    // formats it at once into a string of its own.
    std::string_view owner;
    const Object* holder = nullptr;
};

// Each piece is named as it is spelt in its component. Every one is named here, even those that are not checked, so
// that a test can tell that none was forgotten.
#define NEED(field) gaps.need(each.field, #field)
// These macros work only where variables called `gaps` and `each` are in sight, as in the lambdas
// below. The reported text is taken from the spelling of the field, so the two cannot drift apart,
// and asking for a field that its component no longer has does not compile.
#define NEED_EACH(field) gaps.needEach(each.field, #field)
// Uses only the spelling, as a string that is thrown away. The field is not read, so it may be
// private and its value has no effect. It also means that the compiler does not notice when the
// field is renamed or removed, so the text has to be changed by hand. A check that holds nothing
// but these leaves its parameter unused, hence the [[maybe_unused]] on some of them.
#define UNCHECKED(field) static_cast<void>(#field)

/// The length of a list that the selected character indexes: the garage's characters, and the first person's.
constexpr std::size_t everyCharacter = firstPersonCharacter + 1;

// Every piece of each kind of component that a scene holds as it loads, whether other rules reach it through its
// singleton, through the registry or through another component, or only its own rules read it. Left unchecked are
// those that its rules set as it plays (the selected character, the last parcel, the delivery's destination and
// shopper, the box in the hands, whatever was looked at last, the shopper restored last, the people in the queue), what
// a component finds or registers itself in its first frame, those that may be empty (a box with no lid, the garage's
// way back to a menu that the gameplay scene has not), those given as a component is made, from an object that is
// there, its own private ones, and the unused cutscene's.
void checkEveryKind(Gaps& gaps) {
    // The calls below share one pattern: `of` runs the lambda for each component of the kind, and
    // the lambda sorts its fields. A new field needs a line here: NEED if it must be set,
    // NEED_EACH for a list that may be short, needAtLeast for a list that is reached by a fixed
    // index, and UNCHECKED if it may be empty at load.
    gaps.of<GameplayUI>("GameplayUI", [&](const GameplayUI& each) {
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
        // Lists are checked one by one, and NEED_EACH says nothing of how their lengths compare.
        // If rules use one index for several lists, keeping them equally long is up to the scene.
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
        // The buttons themselves are covered by NEED above; these calls look for the children
        // under them. They are written out because the macro takes no child's name. The name of
        // the field is typed by hand here, so it has to be changed along with the field, and the
        // child's name along with the scene.
        gaps.need(each.btn_Throw, "btn_Throw", "Arrow");
        gaps.need(each.btn_DoorOpenClose, "btn_DoorOpenClose", "Open");
        gaps.need(each.btn_DoorOpenClose, "btn_DoorOpenClose", "Close");
        gaps.need(each.btn_PlacedBox, "btn_PlacedBox", "Arrow");
    });
    gaps.of<GameManager>("GameManager", [&](const GameManager& each) {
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
        // The same character index is used for these four lists, so each has to reach as far as
        // firstPersonCharacter. A list that is one entry short is reported at exactly that index,
        // because its length then equals firstPersonCharacter. An empty entry at a lower index is
        // reported under its own number.
        gaps.needAtLeast(each.Characters, everyCharacter, "Characters");
        gaps.needAtLeast(each.Cameras, everyCharacter, "Cameras");
        gaps.needAtLeast(each.Rigs, everyCharacter, "Rigs");
        gaps.needAtLeast(each.itemHolder, everyCharacter, "itemHolder");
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
        // A field that is filled only once play has begun must stay under UNCHECKED: as a NEED it
        // would make checkScenePieces throw for a scene that is in order, because the check looks
        // at the fields as they stand at load.
        UNCHECKED(MainCharacter);
        UNCHECKED(characterRig);
        UNCHECKED(LastParcel);
        UNCHECKED(Cutscene);
        UNCHECKED(playableDirector);
        UNCHECKED(keptBoxes);
        UNCHECKED(shoppersCarrying);
    });
    gaps.of<GameReferance>("GameReferance", [&](const GameReferance& each) {
        NEED(tutorailMadeBykelm);
        NEED(FpsCameraScript);
        NEED(shopController);
        NEED(vehicleEnterExit);
        NEED(offScreenIndicator);
        NEED(boxhandler);
        NEED(shopOpenClose);
        NEED(CashCounterView);
        // These five bear the names of kinds that missingScenePieces asks for in their own right.
        // A scene without such a component is thus still reported, as "BasicBehaviour (none at
        // all)" for instance, while an empty reference here is not.
        UNCHECKED(thirdPersonOrbitCamBasic);
        UNCHECKED(basicBehaviour);
        UNCHECKED(bicycleController);
        UNCHECKED(bicycleCamera);
        UNCHECKED(deliverOrder);
    });
    gaps.of<DliveryController>("DliveryController", [&](const DliveryController& each) {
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
    gaps.of<ShowMsgHandler>("ShowMsgHandler", [&](const ShowMsgHandler& each) {
        NEED(InstructionPanel);
        NEED(Tittle);
        NEED(MsgPanalTxt);
        NEED(Promotionpanel);
    });
    gaps.of<CashCounter>("CashCounter", [&](const CashCounter& each) {
        NEED(customerDealing);
        NEED(MainCamera);
        NEED(MachinePos);
    });
    gaps.of<PaymentHandler>("PaymentHandler", [&](const PaymentHandler& each) {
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
    gaps.of<OnScreenView>("OnScreenView", [&](const OnScreenView& each) {
        NEED(btn);
        NEED(Particals);
        NEED(ScreenCamera);
        NEED(MainCanvas);
        NEED(DestinationPoint);
        NEED(MonitorZoomPoint);
        // Asked only of a screen that is not a computer, so one with isComputer set may leave both
        // empty. The flag is read from the component being checked, and screens of both sorts can
        // stand in one scene.
        if (!each.isComputer) {
            NEED(PlayerDes);
            NEED(CheckoutCamDes);
        }
        UNCHECKED(Campos);
    });
    gaps.of<LevelUpgradeHandler>("LevelUpgradeHandler", [&](const LevelUpgradeHandler& each) {
        NEED(txt_shopLevel);
        NEED(ShopLevelBar);
        NEED(UpgradePanel);
        NEED(StoreLevelText);
        NEED(Level_Reward);
        NEED(DoubleRewardbttn);
    });
    gaps.of<TutorailMadeBykelm>("TutorailMadeBykelm", [&](const TutorailMadeBykelm& each) {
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
    // From here on the fields within a check stand in byte order, capitals first, whichever macro
    // they take. No check depends on that order; it only settles the order of the names in the
    // report, and makes a field easier to find.
    gaps.of<BasicBehaviour>("BasicBehaviour", [&](const BasicBehaviour& each) {
        UNCHECKED(anim);
        UNCHECKED(behaviours);
        UNCHECKED(camScript);
        UNCHECKED(overridingBehaviours);
        NEED(playerCamera);
        UNCHECKED(rBody);
    });
    gaps.of<TarvoScripts::BicycleCamera>("BicycleCamera",
                                         [&]([[maybe_unused]] const TarvoScripts::BicycleCamera& each) {
                                             UNCHECKED(perfectMouseLook);
                                             UNCHECKED(target);
                                         });
    gaps.of<TarvoScripts::BicycleController>("BicycleController", [&](const TarvoScripts::BicycleController& each) {
        NEED(fPhysicsWheel);
        UNCHECKED(fPhysicsWheelConfigJoint);
        UNCHECKED(fWheelRb);
        NEED(rPhysicsWheel);
        UNCHECKED(rWheelRb);
        UNCHECKED(rb);
    });
    // No field is tested here, yet the call matters: BoxHandler is on the gameplay scene's list of
    // needed kinds, and its absence is noticed only when `of` is called for it. The same holds for
    // BicycleCamera, CharacterView, CheckCustomer and RaycastController.
    gaps.of<BoxHandler>("BoxHandler", [&]([[maybe_unused]] const BoxHandler& each) {
        UNCHECKED(between);
        UNCHECKED(boxAnim);
        UNCHECKED(itemHolder);
    });
    gaps.of<CameraScript>("CameraScript", [&](const CameraScript& each) {
        UNCHECKED(camera);
        UNCHECKED(cameraTransform);
        UNCHECKED(t);
        NEED(viewTarget);
    });
    gaps.of<CharacterView>("CharacterView", [&]([[maybe_unused]] const CharacterView& each) { UNCHECKED(figure); });
    gaps.of<CheckCustomer>("CheckCustomer", [&]([[maybe_unused]] const CheckCustomer& each) { UNCHECKED(customers); });
    gaps.of<CustomerSpawner>("CustomerSpawner", [&](const CustomerSpawner& each) {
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
    gaps.of<DeliverOrder>("DeliverOrder", [&](const DeliverOrder& each) {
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
    // On neither list of needed kinds, unlike TutorailMadeBykelm, so a scene without a
    // GameTutorial passes. Where there is one, active or not, it must have its own references set,
    // even those that are spelt as in the other component.
    gaps.of<GameTutorial>("GameTutorial", [&](const GameTutorial& each) {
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
    // The one kind that stands on both lists, so the gameplay scene and the menu must each hold a
    // garage. A field made a NEED here is asked for in both, which is why a reference that only
    // one of them can fill has to stay unchecked.
    gaps.of<Garage>("Garage", [&](const Garage& each) {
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
    // The handler itself must be there in the gameplay scene, but its list may be empty: with no
    // panels nothing is reported, while an empty second entry gives "PromotionPanels[1]".
    gaps.of<PromotionHandler>("PromotionHandler", [&](const PromotionHandler& each) { NEED_EACH(PromotionPanels); });
    gaps.of<RaycastController>("RaycastController", [&]([[maybe_unused]] const RaycastController& each) {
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
    gaps.of<ShopController>("ShopController", [&](const ShopController& each) {
        NEED_EACH(Shelfs);
        NEED_EACH(_shelf);
    });
    gaps.of<ShopOpenClose>("ShopOpenClose", [&](const ShopOpenClose& each) {
        NEED(Close);
        NEED(Open);
        NEED(animator);
    });
    gaps.of<SoundHandler>("SoundHandler", [&](const SoundHandler& each) {
        NEED(Mfx);
        NEED(Sfx);
    });
    gaps.of<ThirdPersonOrbitCamBasic>("ThirdPersonOrbitCamBasic", [&](const ThirdPersonOrbitCamBasic& each) {
        UNCHECKED(cam);
        NEED(player);
    });
    gaps.of<UIManager>("UIManager", [&](const UIManager& each) {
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
    gaps.of<VehicleEnterExit>("VehicleEnterExit", [&](const VehicleEnterExit& each) {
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
    // Those that no rule reaches from outside, and whose own rules read their pieces as they run. Where one kind is
    // made in more than one way, a piece that only some ways give is read only where it is there.
    gaps.of<AtPlace>("AtPlace", [&](const AtPlace& each) { NEED(model); });
    // A kind that is on neither list, and whose fields are all UNCHECKED, can add no name to the
    // result. Such calls serve only to account for the kind and its fields.
    gaps.of<AwaitAds>("AwaitAds", [&]([[maybe_unused]] const AwaitAds& each) {
        UNCHECKED(offer); // Given as it is made, from the object that it shows.
    });
    gaps.of<BannerRoom>("BannerRoom", [&](const BannerRoom& each) { NEED(spacer); });
    gaps.of<BicycleCharacterSelection>("BicycleCharacterSelection", [&](const BicycleCharacterSelection& each) {
        gaps.needAtLeast(each.Cyclists, everyCharacter, "Cyclists");
    });
    gaps.of<TarvoScripts::BicycleSounds>("BicycleSounds", [&](const TarvoScripts::BicycleSounds& each) {
        UNCHECKED(bicycleController);
        NEED(bodyHitAudioSource);
        NEED(freeWheelAudioSource);
        NEED(pedallingAudioSource);
        NEED(tyreHitFAudioSource);
        NEED(tyreHitRAudioSource);
    });
    gaps.of<TarvoScripts::BicycleStatus>("BicycleStatus", [&](const TarvoScripts::BicycleStatus& each) {
        UNCHECKED(bicycleController);
        NEED(inactiveColliders);
        UNCHECKED(instantiatedRagdoll);
        UNCHECKED(rb);
    });
    gaps.of<ButtonHandler>("ButtonHandler", [&]([[maybe_unused]] const ButtonHandler& each) {
        UNCHECKED(Buttons); // Shown or hidden only where they are there.
    });
    gaps.of<CharacterButton>("CharacterButton", [&](const CharacterButton& each) {
        NEED(CharacterBttn);
        NEED(FpsBttn);
        gaps.needAtLeast(each.PNG, everyCharacter, "PNG");
        // The count is a length, not the highest index: 2 asks for entries 0 and 1. A list with a
        // single entry is reported as "ToggleControl[1]".
        gaps.needAtLeast(each.ToggleControl, 2, "ToggleControl");
    });
    gaps.of<CharacterHandler>("CharacterHandler", [&](const CharacterHandler& each) {
        NEED(characterRig);
        UNCHECKED(footsteps);
        NEED(gameManager);
        NEED(itemHolder);
        UNCHECKED(legs);
    });
    gaps.of<CustomerBuyProduct>("CustomerBuyProduct", [&](const CustomerBuyProduct& each) {
        NEED(BagTarget);
        UNCHECKED(CounterObject);
        NEED(ItemBag);
        NEED(cashCounter);
        UNCHECKED(customer);
        UNCHECKED(inReach);
        NEED_EACH(placePosition);
    });
    gaps.of<TarvoScripts::CyclistAnimController>("CyclistAnimController",
                                                 [&](const TarvoScripts::CyclistAnimController& each) {
                                                     UNCHECKED(anim);
                                                     UNCHECKED(bicycleController);
                                                     UNCHECKED(bicycleStatus);
                                                     NEED(chestIK);
                                                     NEED(cyclist);
                                                     UNCHECKED(externalCharacter); // May be absent.
                                                     NEED(headIK);
                                                     NEED(hipIK);
                                                     NEED(leftFootIK);
                                                     NEED(leftFootIdleIK);
                                                     UNCHECKED(rig);
                                                     NEED(rightFootIK);
                                                 });
    gaps.of<DayEndHandler>("DayEndHandler", [&](const DayEndHandler& each) {
        NEED(Balance);
        NEED(Day);
        NEED(Fade);
        NEED(Income);
        NEED(OtherCosts);
        NEED(OtherIncome);
        NEED(SatisfiedCustomer);
        NEED(SupplyCosts);
        NEED(TotalProfit);
    });
    gaps.of<Dustbin>("Dustbin", [&](const Dustbin& each) {
        NEED(Pos);
        NEED(animator);
    });
    gaps.of<EnableEnv>("EnableEnv", [&](const EnableEnv& each) { NEED(Env); });
    // Settings are optional but must be whole: a scene without this component passes, while one
    // that has it must have the light, the button, the image and all five sliders.
    gaps.of<GameSettings>("GameSettings", [&](const GameSettings& each) {
        NEED(DirectionalLight);
        NEED(btn_Shadow);
        NEED(img_Shadow);
        NEED(slider_Music);
        NEED(slider_Sound);
        NEED(slider_fps);
        NEED(slider_graphics);
        NEED(slider_sensitivity);
    });
    gaps.of<GetActivePlayer>("GetActivePlayer", [&](const GetActivePlayer& each) {
        gaps.needAtLeast(each.Player, everyCharacter, "Player");
    });
    gaps.of<IndicatorTarget>("IndicatorTarget", [&](const IndicatorTarget& each) {
        NEED(edgeArrow);
        NEED(edgeBadge);
        NEED(marker);
    });
    gaps.of<ItemBox>("ItemBox", [&](const ItemBox& each) {
        NEED_EACH(items);
        NEED(marketItems);
    });
    gaps.of<ItemSheft>("ItemSheft", [&](const ItemSheft& each) {
        // The length asked for is taken from the shelf itself, so shelves of different sizes can
        // stand in one scene. With four entries in ItemPlacers and two tags, the gap is
        // "PriceTags[2]". With no entries the count is zero and an empty list of tags passes.
        // Spare tags are allowed, but must not be empty entries.
        gaps.needAtLeast(each.PriceTags, each.ItemPlacers.size(), "PriceTags"); // One for each row.
        UNCHECKED(customer);
        NEED(customerDesPoint);
        UNCHECKED(holdPosition);
    });
    gaps.of<KeepsCharacterInShot>("KeepsCharacterInShot", [&](const KeepsCharacterInShot& each) {
        NEED(character);
        UNCHECKED(figure);   // Without it, or without the head, the character is kept in shot as a whole.
        UNCHECKED(headBone); // Likewise.
    });
    gaps.of<LeavesOutPeopleAtTheEyes>("LeavesOutPeopleAtTheEyes", [&](const LeavesOutPeopleAtTheEyes& each) {
        NEED(character); // Without it, the arms themselves would be faded out as people at the lens.
    });
    gaps.of<KeepsLoadClear>("KeepsLoadClear", [&]([[maybe_unused]] const KeepsLoadClear& each) {
        UNCHECKED(carrier);
        UNCHECKED(holdPoint); // Given as it is made, from an object.
    });
    gaps.of<TarvoScripts::KickStand>("KickStand", [&](const TarvoScripts::KickStand& each) {
        UNCHECKED(body);
        NEED(leg);
    });
    gaps.of<MoveBehaviour>("MoveBehaviour",
                           [&]([[maybe_unused]] const MoveBehaviour& each) { UNCHECKED(behaviourManager); });
    gaps.of<OutlineHandler>("OutlineHandler", [&]([[maybe_unused]] const OutlineHandler& each) {
        UNCHECKED(Object); // Drawn only where they are there.
    });
    gaps.of<OverheadArrow>("OverheadArrow", [&](const OverheadArrow& each) {
        NEED(bicycle);
        NEED(model);
    });
    gaps.of<ParkingGauge>("ParkingGauge", [&](const ParkingGauge& each) { NEED(bicycle); });
    gaps.of<PriceTagController>("PriceTagController", [&](const PriceTagController& each) {
        NEED(img_Product);
        NEED(marketItems);
        NEED(txt_Name);
        NEED(txt_Product);
    });
    gaps.of<TarvoScripts::ProceduralIKHandler>("ProceduralIKHandler",
                                               [&]([[maybe_unused]] const TarvoScripts::ProceduralIKHandler& each) {
                                                   UNCHECKED(bicycleController);
                                                   UNCHECKED(chestIKTarget);
                                                   UNCHECKED(cyclistAnimController);
                                                   UNCHECKED(headIKTarget);
                                                   UNCHECKED(hipIKTarget);
                                                   UNCHECKED(leftFootIKTarget);
                                                   UNCHECKED(rightFootIKTarget);
                                               });
    // What is asked for here is what a card and a row of the cart must both have. A piece that
    // belongs to only one of the two has to stay unchecked, or the other would be reported as
    // incomplete.
    gaps.of<ProductCardController>("ProductCardController", [&](const ProductCardController& each) {
        UNCHECKED(addButton); // A row of the cart has none of the four buttons, nor a total.
        UNCHECKED(addToCartButton);
        NEED(amountText);
        UNCHECKED(clearButton);
        NEED(img_ProductImage);
        NEED(marketItems);
        NEED(priceText);
        NEED(productNameText);
        UNCHECKED(subtractButton);
        UNCHECKED(totalText);
    });
    gaps.of<TarvoScripts::RecoveryPrompt>("RecoveryPrompt", [&](const TarvoScripts::RecoveryPrompt& each) {
        NEED(status);
        NEED(whileRiding);
        NEED(whileThrown);
    });
    gaps.of<SaveNotice>("SaveNotice", [&](const SaveNotice& each) {
        NEED(message);
        NEED(panel);
    });
    gaps.of<TarvoScripts::SlidesOffFaces>(
        "SlidesOffFaces", [&]([[maybe_unused]] const TarvoScripts::SlidesOffFaces& each) { UNCHECKED(controller); });
    gaps.of<TarvoScripts::SpeedWarning>("SpeedWarning", [&](const TarvoScripts::SpeedWarning& each) {
        NEED(caption);
        NEED(face);
        NEED(status);
    });
    gaps.of<TarvoScripts::SuspensionManager>("SuspensionManager",
                                             [&]([[maybe_unused]] const TarvoScripts::SuspensionManager& each) {
                                                 UNCHECKED(bicycleController);
                                                 UNCHECKED(chain); // Each of these moves only if it is there.
                                                 UNCHECKED(fSuspension);
                                                 UNCHECKED(frontSuspensionMesh);
                                                 UNCHECKED(rSuspension);
                                                 UNCHECKED(spring);
                                             });
    gaps.of<TarvoScripts::TPSCamSwitch>("TPSCamSwitch", [&](const TarvoScripts::TPSCamSwitch& each) {
        UNCHECKED(bicycleCamera);
        UNCHECKED(bicycleStatus);
        NEED(cyclist);
        UNCHECKED(externalCharacter); // May be absent.
    });
    gaps.of<UISliderMAnager>("UISliderMAnager", [&](const UISliderMAnager& each) { NEED_EACH(Panals); });
    gaps.of<UserGuider>("UserGuider", [&](const UserGuider& each) { NEED(GuiderArrow); });
    gaps.of<TarvoScripts::WheelKnocks>("WheelKnocks", [&](const TarvoScripts::WheelKnocks& each) { NEED(status); });
    // Needed only by missingMenuPieces. The gameplay scene runs this call as well, but finds
    // nothing to report if it holds no MainMenuHandler.
    gaps.of<MainMenuHandler>("MainMenuHandler", [&](const MainMenuHandler& each) {
        NEED(Genderr);
        NEED(InputField);
        NEED(Loading);
        NEED(MainMEnu);
        NEED(img_ShopLevelBar);
        // A reference held by MainMenuHandler, not the name of the object that it sits on: NEED
        // takes a Ref, whereas pathOf reads the object's name as text.
        NEED(name);
        NEED(txt_currentCash);
        NEED(txt_shopLevel);
    });
}

} // namespace

// Returns all the gaps of the gameplay scene, or an empty list if it is complete, and does not
// throw for a gap. That lets a caller look at the names themselves, where checkScenePieces gives
// them only as one message.
std::vector<std::string> missingScenePieces() {
    // Those that other rules reach through a singleton or the registry, so that the scene needs one of each.
    Gaps gaps{"GameplayUI",          "GameManager",
              "GameReferance",       "DliveryController",
              "ShowMsgHandler",      "CashCounter",
              "PaymentHandler",      "OnScreenView",
              "LevelUpgradeHandler", "TutorailMadeBykelm",
              "BasicBehaviour",      "BicycleCamera",
              "BicycleController",   "BoxHandler",
              "CameraScript",        "CharacterView",
              "CheckCustomer",       "CustomerSpawner",
              "DeliverOrder",        "Garage",
              "PromotionHandler",    "RaycastController",
              "ShopController",      "ShopOpenClose",
              "SoundHandler",        "ThirdPersonOrbitCamBasic",
              "UIManager",           "VehicleEnterExit"};
    // The list above decides only which kinds may not be absent. All the calls in checkEveryKind
    // run whatever it holds, so a component of another kind is still checked if it stands in the
    // scene.
    checkEveryKind(gaps);
    // `names` is a member of a local object and not a local variable itself, so a plain return
    // would copy the whole list. The Gaps is not used again after this.
    return std::move(gaps.names);
}

// Works as missingScenePieces does, but asks for two kinds. With the gameplay scene's list, a menu
// would be reported for each of the kinds that belong only to play.
std::vector<std::string> missingMenuPieces() {
    // The menu's own, and the garage's.
    Gaps gaps{"MainMenuHandler", "Garage"};
    // Not narrowed to the menu's kinds: if the menu holds, say, a GameSettings or a SoundHandler,
    // its fields are checked by the same rules as in the gameplay scene.
    checkEveryKind(gaps);
    return std::move(gaps.names);
}

#undef NEED
#undef NEED_EACH
#undef UNCHECKED

// Must be called once the gameplay scene has been built, since whatever is absent at that moment
// counts as a gap. It returns quietly if there is none.
void checkScenePieces() {
    // The list is declared inside the `if`, so it is still alive while the message is put together
    // from it. Two gaps read as "the scene lacks UIManager (none at all), Dustbin.Pos on
    // Yard/Bin". The throw comes after the whole scene has been gone through, so the message holds
    // all the gaps and not just the first.
    if (const std::vector<std::string> missing = missingScenePieces(); !missing.empty())
        throw std::logic_error(fmt::format("the scene lacks {}", fmt::join(missing, ", ")));
}

// The menu's counterpart of checkScenePieces. The two are not interchangeable: this one does not
// notice that, for example, a GameManager is absent, and the other does not ask for a
// MainMenuHandler. The opening words of the message tell which of them failed.
void checkMenuPieces() {
    if (const std::vector<std::string> missing = missingMenuPieces(); !missing.empty())
        throw std::logic_error(fmt::format("the menu lacks {}", fmt::join(missing, ", ")));
}

} // namespace pantry
