/*
 * Builds the main menu: the level and cash along the top, the card with the logo and the main
 * choices, the links at the bottom left, and the loading panel that covers the start of a game.
 * buildMenuScreens sets the order, which matters: the choices use the loading panel and the name
 * panel, so those are made first. Handles go into MainMenuHandler, whose methods also answer most
 * of the buttons.
 */
#include "content/screens/Hud.h"
#include "content/screens/MenuScreens.h"
#include "engine/input/Keys.h"
#include "engine/ui/Motion.h"
#include "game/hud/BannerRoom.h"
#include "game/menus/MainMenuHandler.h"
#include "game/menus/PanelBehaviours.h"
#include "game/state/Links.h"

namespace pantry {
namespace {

// The width left for the buttons. The card adds 28 for its padding of 14 on both sides, which
// makes it 212 wide.
constexpr float choicesWidth = 184;

void addStanding(MainMenuHandler& menu, const Panel& page) {
    const Panel corner = page.column(4).align(anchors::topLeft).at(anchors::topLeft, hudPlan::bannerOffset);
    // A hidden strip as high as a banner ad. While it is shown, the level pill moves down by 44
    // plus the gap of 4.
    corner.object().add<BannerRoom>().spacer = corner.child("BannerRoom").size(1, hudPlan::bannerSize.y).hidden();
    const Panel level = corner.child("Slot").size(hudPlan::sideWidth, theme::touch).pill().named("Level");
    level.wide().height(36).padding(4, 0).badge(Icon::Star, 28, theme::orange);
    const Panel progress = level.column(2).grow();
    menu.txt_shopLevel = progress.label("", 13, theme::white);
    // The dark plate is the track, and the gold one inside it is what the menu gets as its level
    // bar.
    const Piece<Image> track = progress.plate({0, 7}, theme::faded(theme::wood, 0.55f), 4).wide();
    menu.img_ShopLevelBar = track.plate({}, theme::gold, 4).fill();
    level.child("End").size(4, 1);

    const Panel purse = page.row().at(anchors::topRight, {-theme::margin, 4}).height(theme::touch);
    // The sum on the button comes from the handler's own constant, so the offer changes along with
    // it.
    purse.adButton(fmt::format("+${}", MainMenuHandler::videoReward))
        .named("FreeCash")
        .bind(menu, &MainMenuHandler::GetReward);
    menu.txt_currentCash = addCashPill(purse);
}

void addPlayButton(MainMenuHandler& menu, const Panel& choices) {
    // A press, or Enter, shows the loading panel and calls StartBtn 0.3 seconds later.
    // menu.Loading is passed along here, so it must already be set.
    const Piece<Button> play = choices.button("Play", Icon::Play).wide().height(58).key(keys::enter);
    play.object().child("Label").get<Text>().size = theme::huge + 2;
    play.object().child("Icon").get<Widget>().size = Vec2(40);
    // The loading panel has to be on the screen before the work begins that it stands for.
    play.shows(menu.Loading).bind(menu, [&menu] { menu.after(0.3f, &MainMenuHandler::StartBtn); });
    play.object().add<UserGuider>().GuiderArrow = play.pointer("PlayArrow", anchors::left);
}

void addChoices(MainMenuHandler& menu, const Panel& page, Object& garage) {
    const Panel card = page.card("Choices").width(choicesWidth + 28).padding(14, 14).gap(7).appears({60, 0});
    card.at(anchors::right, {-theme::margin, 22}).object().get<Image>().radius = 20;
    addLogo(card, 0.84f);
    addPlayButton(menu, card);
    // The garage opens over the menu, which stays where it is. Profile, by contrast, hides this
    // page while it shows the name panel.
    card.button("Characters", Icon::People, theme::orange).wide().shows(garage);
    card.button("Profile", Icon::Edit, theme::blue).wide().shows(menu.name).hides(page);
}

void addLinks(MainMenuHandler& menu, const Panel& page) {
    const Panel column = page.column(4).named("Links").at(anchors::bottomLeft, {theme::margin, -theme::margin});
    // A link with an empty address gets no button, and the column closes up around it. The address
    // serves just for that test: opening it is left to the handler's method.
    const auto addLink = [&](const std::string& address, std::string words, Icon icon, auto open) {
        if (address.empty())
            return;
        const auto link = column.button(std::move(words), icon, theme::wood).flow(Flow::Column).gap(0).padding(2, 0);
        // The type of open is a template parameter of this lambda, so the result of bind depends
        // on it and get needs the word "template" to compile.
        link.size(86, 48).bind(menu, open).object().child("Label").template get<Text>().size = theme::small;
    };
    addLink(links->rate, "Rate us", Icon::ThumbUp, &MainMenuHandler::RATEUS);
    addLink(links->moreGames, "More games", Icon::Apps, &MainMenuHandler::moreGames);
    addLink(links->privacy, "Privacy", Icon::Privacy, &MainMenuHandler::Privicy);
}

Panel addLoadingPanel() {
    // The panel has a screen of its own at the order of notices, so it lies over the menu and
    // doesn't vanish when the menu page is hidden.
    const Panel page = Screen("LoadingScreen", theme::order::notices).group("Loading").hidden();
    const Panel status = addTitlePage(page).column(8);
    status.caption("Opening the shop...", theme::large)->outlineColor = theme::darker(theme::teal, 0.45f);
    const Panel dots = status.row(8);
    // Slightly different periods make the three dots move out of step.
    for (const float period : {0.7f, 0.8f, 0.9f})
        dots.plate({12, 12}, theme::cream, 6).object().add<Sway>().period = period;
    return page;
}

} // namespace

// The garage is the object that "Characters" shows, and the host is passed on to the gender panel.
// The menu page is made last, after the panels it refers to.
void buildMenuScreens(MainMenuHandler& menu, Object& garage, Object& host) {
    const Screen screen("MenuScreen", theme::order::hud);
    menu.Loading = addLoadingPanel();
    addGenderPanel(menu, screen, host);
    addNamePanel(menu, screen);

    const Panel page = screen.group("Menu");
    menu.MainMEnu = page;
    addStanding(menu, page);
    addChoices(menu, page, garage);
    addLinks(menu, page);
}

} // namespace pantry
