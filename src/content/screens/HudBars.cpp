/*
 * Builds the parts of the HUD that report on the game: energy and cash at the top right, the
 * column with level, task, objective and promotions at the left, and the character and view
 * buttons at the right. The builders lay out widgets and store their handles in the fields of
 * GameplayUI, GameManager, ShowMsgHandler and CharacterButton, through which game code can write
 * to them and show them. Texts therefore start empty, and several panels start hidden.
 */
#include "content/screens/Hud.h"

#include "content/models/Person.h"
#include "content/scenes/Gameplay.h"
#include "engine/core/Watchers.h"
#include "game/hud/BannerRoom.h"
#include "game/hud/CharacterButton.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/menus/PanelBehaviours.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

// What addPurse hands back, so that addTopBar can share the pieces out among their owners. popUp
// stands for the whole pop-up plate, not just for the words on it.
struct Purse {
    Piece<Button> button;
    Label amount;
    Panel plus;
    Label popUp;
};

/// An amount gained or spent. It pops up over the total, the one place where it hides nothing else.
Label addPopUp(const Panel& purse) {
    // Free flow and no padding let the plate lie over the total without taking a place of its own
    // in a row.
    const Panel plate =
        purse.pill(theme::darker(theme::ink, 0.7f)).named("PopUp").flow(Flow::Free).padding(0, 0).hidden();
    plate.wide(13).height(36).at(anchors::right).appears().object().get<Image>().border = 2;
    // The text goes on the same object as the plate's image. Showing or hiding the returned label
    // therefore moves plate and words together.
    plate.object().add<Text>().size = 24;
    return Label(plate.object());
}

/// A currency: a slim pill inside a button of full height.
Purse addPurse(const Panel& bar, std::string name, Icon icon, Color color, float width, Icon offer) {
    // The button itself is clear and as high as theme::touch, while the visible pill inside is 30
    // high, so a finger has more room than the drawing suggests. The locked colour is clear too,
    // or a locked button would show its full box.
    const Piece<Button> button = bar.tileButton(std::move(name), colors::clear).size(width, theme::touch).padding(0, 0);
    button->lockedColor = colors::clear;
    const Panel pill = button.pill().wide().height(30).padding(3, 0).gap(3);
    const Piece<Image> coin = pill.badge(icon, 25, color);
    coin.object().child("Icon").get<Image>().color = theme::darker(color, 0.55f);
    const Label amount = pill.label("", theme::body + 1, theme::white).named("Amount").grow();
    // The badge's colour follows the offer: a video gives purple, as for energy, and anything else
    // gives green, as for cash.
    const Panel plus = pill.badge(offer, 22, offer == Icon::Video ? theme::purple : theme::green).named("Plus");
    return {button, amount, plus, addPopUp(button)};
}

// The column of words grows into what the badge leaves. Of the side bar's 150, padding takes 10,
// the badge 25 and the gap 5, so about 110 remain, which is why the task is a paragraph that may
// wrap.
Panel addTaskBar(GameManager& manager, const Panel& side) {
    const Panel bar = side.tile(theme::glass).named("TaskBar").wide().flow(Flow::Row).padding(5, 3).gap(5);
    bar.badge(Icon::Tasks, 25, theme::blue);
    const Panel lines = bar.column(0).grow().align(anchors::left);
    manager.txt_shopTask = lines.paragraph("", theme::small, theme::white).named("Task").align(anchors::left);
    manager.txt_shopLevelreq = lines.label("", 13, theme::gold).named("Progress");
    return bar;
}

// The card starts hidden with empty words. ShowMsgHandler gets the title, the message and the card
// itself, so it can fill them in before showing it.
void addObjective(ShowMsgHandler& objectives, const Panel& area) {
    const Panel card = area.tile(theme::cream).named("Objective").wide().gap(1).align(anchors::left).hidden();
    const Panel heading = card.row(3);
    heading.icon(Icon::Flag, 15, theme::teal);
    objectives.Tittle = heading.label("", theme::small, theme::teal).named("Title");
    objectives.MsgPanalTxt = card.paragraph("", theme::small).named("Message").align(anchors::left);
    objectives.InstructionPanel = card;
}

// The icon decides more than the look: an offer with the video icon also gets TurningThingsOff,
// while the one for new characters does not.
Piece<Button> addPromotion(const Panel& area, std::string name, std::string words, Icon icon, Color color) {
    const Piece<Button> offer = area.button(std::move(words), icon, color).named(std::move(name));
    offer.object().child("Label").get<Text>().size = 13;
    if (icon == Icon::Video)
        offer.object().add<TurningThingsOff>();
    return offer.wide().padding(9, 0).hidden().appears({-30, 0});
}

Panel addPromotions(GameManager& manager, const Panel& area) {
    const Panel offers = area.column().named("Promotions").wide().hidden();
    // The list's order is cash, energy, characters, and code that picks by index depends on it.
    // The column and the offers in it both start hidden, so an offer is seen once both have been
    // shown. The characters offer gets no action here.
    offers.object().add<PromotionHandler>().PromotionPanels = {
        addPromotion(offers, "PromoCash", "Free $10", Icon::Video, theme::purple)
            .bind(manager, &GameManager::GetReward),
        addPromotion(offers, "PromoEnergy", "+10 energy", Icon::Video, theme::purple)
            .bind(manager, &GameManager::GetRewardEnergy),
        addPromotion(offers, "PromoCharacter", "New characters", Icon::People, theme::orange),
    };
    return offers;
}

} // namespace

void addTopBar(Gameplay& scene, const Panel& canvas) {
    const Panel bar = canvas.row().named("TopBar").at(anchors::topRight, {-theme::margin, 4});

    const Purse energy = addPurse(bar, "Energy", Icon::Energy, rgb(0x6FD3F7), 94, Icon::Video);
    energy.button.bind(scene.manager, &GameManager::GetRewardEnergy);
    // This badge promises a video, so it is tied to ads. The cash badge is a plain plus and is
    // handed to the HUD instead.
    energy.plus.onlyWithAds();
    scene.hud.txt_currentEnergy = energy.amount;
    scene.hud.EnergyPoop = energy.popUp;

    const Purse cash = addPurse(bar, "Cash", Icon::Cash, theme::gold, 126, Icon::Plus);
    scene.hud.btn_Cash = cash.button;
    scene.hud.txt_currentCash = cash.amount;
    scene.hud.PlusPng = cash.plus;
    scene.manager.CashPoop = cash.popUp;

    // Added last, so the slot closes the row at its right-hand end.
    bar.child("SettingsSlot").size(theme::touch, theme::touch);
}

void addSideBar(Gameplay& scene, const Panel& canvas) {
    const Panel side = canvas.column(4).named("SideBar").width(hudPlan::sideWidth).align(anchors::topLeft);
    side.at(anchors::topLeft, hudPlan::bannerOffset);
    // The spacer comes first in the column. While it is shown, its height of 44 and the gap of 4
    // push the rest down by 48, clear of a banner in that corner.
    side.object().add<BannerRoom>().spacer =
        side.child("BannerRoom").size(hudPlan::sideWidth, hudPlan::bannerSize.y).hidden();
    // buildLevelBar finds this slot by its name, so the HUD must be built before the level bar.
    // The height of 36 holds that bar's plate of 34.
    side.child("LevelSlot").size(hudPlan::sideWidth, 36);
    addTaskBar(scene.manager, side);

    const Panel area = side.column().named("Objectives").wide().align(anchors::topLeft);
    addObjective(scene.objectives, area);
    scene.objectives.Promotionpanel = addPromotions(scene.manager, area);
}

void addCharacterButtons(Gameplay& scene, const Panel& canvas) {
    const Panel column =
        canvas.column(4).named("CharacterButtons").at(anchors::topRight, {-theme::margin, hudPlan::topBarHeight});
    // The frame watcher below keeps a reference to this component and reads its buttons when it
    // runs, so they can be filled in afterwards. The watcher only hides them and never brings them
    // back.
    auto& buttons = column.object().add<CharacterButton>();
    // The buttons of a carried box take their place at once.
    canvas.object().add<EveryFrame>([&buttons, &hud = scene.hud] {
        if (hud.btn_Throw->isShown() || hud.btn_Open->isShown() || hud.btn_Close->isShown())
            setAllShown(std::array{buttons.CharacterBttn, buttons.FpsBttn}, false);
    });

    const Piece<Button> garage = column.iconButton("GarageButton", Icon::Face, theme::orange).appears();
    buttons.CharacterBttn = garage;
    // The portraits take the place of the button's own icon.
    garage.object().child("Icon").hide();
    // PNG gets one hidden portrait per player, in the order of cast::player, so entry i shows
    // player i. The model is pictured at 112 and displayed at 38, nearly three times smaller,
    // which leaves detail to spare on dense screens.
    for (int i = 0; i < 4; ++i) {
        const Look& look = cast::player(i);
        const PicturePtr face =
            Picture::ofModel("Portrait", [&look] { return personMesh(look); }, {.size = 112, .frame = portraitFrame});
        buttons.PNG.push_back(garage.picture(face, 38).named("Portrait").at(anchors::centre, {0, -2}).hidden());
    }

    const Piece<Button> view = column.iconButton("ViewButton", Icon::Eye).key('v').appears();
    buttons.FpsBttn = view.bind(buttons, &CharacterButton::ToggleFpsTps);
    Object& toFirstPerson = view.object().child("Icon");
    const Piece<Image> toThirdPerson = view.icon(Icon::Walk, 26, theme::white).at(anchors::centre, {0, -2});
    // Entry 0 is the walking figure and entry 1 the button's own eye icon. They share the centre
    // of the button, so one of them should be visible at a time.
    buttons.ToggleControl = {toThirdPerson, toFirstPerson};
}

} // namespace pantry
