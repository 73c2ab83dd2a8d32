#include "content/scenes/Gameplay.h"
#include "content/screens/TradeScreens.h"
#include "engine/core/Tween.h"
#include "engine/core/Watchers.h"
#include "game/hud/DayEndHandler.h"
#include "game/services/ShowBanner.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

/// The night lifts: it covers the screen when it is shown, clears, and hides itself.
Panel addDawn(const Screen& screen) {
    const Panel veil = screen.plate({}, rgb(0x1B2147), 0).named("Dawn").hidden();
    veil->coversScreen = true;
    veil.icon(Icon::Sunrise, 72, theme::gold);
    veil.flow(Flow::Column).label("Good morning!", theme::huge, theme::white);

    Object& object = veil.object();
    object.add<Visibility>().shown = {object, [veil] {
                                          veil->opacity = 1;
                                          tween::run(*veil, 1.6f, [veil](float t) { veil->opacity = 1 - t * t; })
                                              .ease(Ease::In)
                                              .then(veil.object(), &Object::hide);
                                      }};
    return veil;
}

Dialog addReport(const Screen& screen) {
    const Dialog card = screen.dialog("DayReport", "DAY 1", 300);
    auto& report = card.root().object().add<DayEndHandler>();
    report.Day = card.title();
    card.root().object().add<ShowBanner>();

    const Panel figures = card.tile().wide().padding(12, 8).gap(5);
    report.SatisfiedCustomer = figures.figure("Happy customers", theme::ink, Icon::Smile);
    report.Income = figures.figure("Sales at the till", theme::gain, Icon::Banknote);
    report.SupplyCosts = figures.figure("Supply costs", theme::loss, Icon::Truck);
    report.OtherCosts = figures.figure("Other costs", theme::loss, Icon::Receipt);
    report.OtherCosts->text = "-$0.00";
    figures.divider();
    report.TotalProfit = figures.figure("Total profit", theme::gain, Icon::TrendUp);
    // The balance grew by these too, though they were not sales.
    report.OtherIncome = figures.figure("Rewards and fees", theme::gain, Icon::Gift);

    report.Balance = card.tile(theme::sand).wide().padding(12, 6).figure("Balance", theme::ink, Icon::Wallet);
    report.Balance->size = theme::large + 3;
    card.button("Next day", Icon::Sunrise).width(170).bind(report, &DayEndHandler::NextDay);
    report.Fade = addDawn(screen);
    return card;
}

} // namespace

void buildDayEndScreens(Gameplay& scene) {
    const Dialog report = addReport(Screen("DayReportScreen", theme::order::dialogs + 1));

    // As narrow as the button, so that on a squarer screen the prompt still keeps clear of the stick on one side and
    // of two action buttons on the other.
    constexpr float width = 150;
    const Panel prompt = Screen("DayEndScreen", theme::order::stations + 1).column(4).at(anchors::centre, {0, 72});
    const Panel popup = prompt.pill().named("EndDayPopup").width(width).padding(12, 5).hidden().appears();
    popup.paragraph("That was today's last customer!", 13, theme::white).align(anchors::centre);
    const auto button = prompt.button("End the day", Icon::Moon, theme::blue).width(width).hidden().appears();
    button.shows(report).hides(popup).hides(button);

    // A latecomer's goods would lie behind it, so it gives way for as long as the bag is out on the counter.
    auto& bag = scene.manager.ShopCounter->child("Bag").add<Visibility>();
    bag.shown = {prompt.object(), &Object::hide};
    bag.hidden = {prompt.object(), &Object::show};

    scene.manager.EndDayPopup = popup;
    scene.manager.EndDaybttn = button;
}

} // namespace pantry
