#pragma once

#include "engine/core/Object.h"

namespace pantry {

class BoxHandler;
class OnScreenView;
class Timeline;
class VehicleEnterExit;

/// What both tutorials point at and switch.
struct TutorialProps {
    /// The entries of `indicator`.
    enum Target { FirstBox, Shelf, Bin, DoorSign, Counter, WarehouseComputer, Crate, Bicycle };

    /// Each is enabled to have the off-screen indicator lead there.
    std::vector<Ref<Component>> indicator;

    // The intro, looking and moving
    Ref<Object> CutScene;
    Ref<Timeline> Director;
    Ref<Object> SkipButton;
    Ref<Object> FirstIntro;
    Ref<Object> biCyclePosition;
    Ref<pantry::VehicleEnterExit> VehicleEnterExit;
    Ref<Object> RotateCameraObj;
    std::vector<Ref<Object>> MoveCharacterObj;
    Ref<Object> TopBarObj, TaskBar, btn_Shop;
    Ref<Object> FollowObj_Panel, LookArrow_Obj, MoveArrow_Obj;

    // The box, the bin and the price
    Ref<Object> ProductCrate;
    Ref<Object> ArrowCrate, ArrowOpenCrate, ArrowDusbin;
    Ref<Object> ThrowButton;
    Ref<Object> ArrowChangeItem, ChangeItemPriceArrow, ChangeItemSliderArrow, changePriceOKArrow;

    // The door, the counter and the computer
    Ref<Object> ShopOpenArrow;
    Ref<OnScreenView> CashCounterView;
    Ref<Object> CashCounterArrow, CloseCashCounterArrow;
    Ref<OnScreenView> ComputerView; ///< The warehouse's.
    Ref<Object> ComputerArrow, AddCartArrow, BuyProductArrowArrow;

    // The delivery
    Ref<Object> CallArrow, DeclineBtn;
    Ref<Component> CallImage; ///< Shakes the telephone while it is enabled.
    Ref<BoxHandler> emptyBox_Pick;
    Ref<Object> PickProductArrow, DeliverPanel, FinalPanel;

    /// The box that the player picked up last.
    Ref<Object> itemBox;

protected:
    /// Clears the screen, and plays the intro until it ends or is paused.
    Routine playIntro() const;
    /// Puts the player on the bicycle down the street, and waits until it has been ridden into its spot.
    Routine rideToShop() const;
};

} // namespace pantry
