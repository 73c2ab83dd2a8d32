#include "content/scenes/Gameplay.h"
#include "content/screens/Screen.h"
#include "content/tutorial/Tutorial.h"
#include "game/checkout/PaymentHandler.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

void fade(Object& object, bool out) {
    object.get<Widget>().opacity = out ? 0 : 1;
}

/// `btn_Shop` stands for every way to spend or to watch an ad that a lesson does not teach.
void withholdShortcuts(const Classroom& room) {
    Gameplay& scene = room.scene;
    Object& shortcuts = scene.managers.addChild("btn_Shop");
    room.props.btn_Shop = shortcuts;
    const auto withheld = [&shortcuts] { return !shortcuts.isShown(); };

    for (const char* name : {"Energy", "Cash"}) {
        Object& purse = room.props.TopBarObj->child(name);
        room.prompter.follow(withheld, purse, [](Object& object, bool on) { object.get<Button>().setEnabled(!on); });
        room.prompter.follow(withheld, *purse.findBelow("Plus"), fade);
    }
    room.prompter.follow(withheld, *scene.hud.CashArrow, fade);
    for (const Ref<Button>& tab : scene.hud.btn_Shop_Panel)
        if (tab != scene.hud.btn_Shop_Panel.at(GameplayUI::productTab))
            room.prompter.hideWhile(tab->object(), withheld);

    // Only the lesson's own arrow hangs in the shop.
    for (const Ref<OnScreenView>& station : {room.props.CashCounterView, room.tutor.ShopComputerView})
        room.prompter.hideWhile(station->Particals->child(0), withheld);
    room.prompter.hideWhile(room.props.ComputerView->Particals->child(0),
                            [room] { return room.leadsTo(TutorialProps::WarehouseComputer); });
}

/// The store's window and the information at the till make room for the lesson's words by themselves.
void makeRoomForWords(const Classroom& room) {
    const PaymentHandler& payment = *room.scene.manager.ShopCounter->findBelow<PaymentHandler>();
    room.prompter.follow([room] { return room.props.CloseCashCounterArrow->isShown() || room.isWantedOutside(); },
                         *payment.CardExtraText, fade);
}

} // namespace

void clearDistractions(const Classroom& room) {
    withholdShortcuts(room);
    makeRoomForWords(room);
}

} // namespace pantry
