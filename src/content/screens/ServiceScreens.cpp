/*
 * Builds the consent form, the ad inspector and the toast on request, each on a new canvas, and
 * destroys that canvas when it is done with. The form and the inspector keep their canvas in a
 * button's binding, which dismisses it and then calls back; the toast keeps its own in
 * `toastCanvas`, so that a new message can replace the last. Separately, `buildConsentPage` lays
 * out a full screen that leads to the main menu.
 */
#include "content/screens/ServiceScreens.h"

#include "content/screens/Screen.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "game/sound/ClickSound.h"

namespace pantry {
namespace {

constexpr int formOrder = theme::order::ads + 1;
constexpr int toastOrder = theme::order::ads + 2;
constexpr float toastSeconds = 2;

void addFact(const Holder& card, Icon icon, Color color, std::string words) {
    const Panel line = card.row(10).wide();
    line.badge(icon, 32, color);
    // The card of 370 has 342 inside its padding, and the badge and gap use 42 of that. A
    // paragraph's usual full width would not fit beside them, so it gets 290 of the 300 left.
    line.paragraph(std::move(words), 14).width(290).align(anchors::left);
}

} // namespace

void ServiceScreens::dismiss(Ref<Object> canvas) {
    if (!canvas)
        return;
    // Hidden first, so that it is out of sight at once even if destruction waits.
    canvas->hide();
    canvas->destroy();
}

void ServiceScreens::askConsent(Callback<bool> onAnswer) {
    const Screen screen("Consent", formOrder, &object());
    const Dialog form = screen.dialog("ConsentForm", "Your privacy", 370);
    form.body().gap(10);
    form.paragraph("May we keep play statistics?", theme::large);
    addFact(form, Icon::TrendUp, theme::blue,
            "They note things like levels reached and deliveries made, and stay on this device.");
    addFact(form, Icon::Video, theme::purple, "Ads are for our own made-up products, and know nothing about you.");
    addFact(form, Icon::Smile, theme::orange, "The game plays just the same whichever you choose.");

    const Panel choices = form.row(10);
    const auto addChoice = [&](bool allows, std::string words, Icon icon, Color color) {
        const auto button = choices.button(std::move(words), icon, color, SoundClips::Click).width(150);
        button.named(allows ? "GiveConsent" : "RefuseConsent")
            .bind(*this, [canvas = Ref<Object>(screen), onAnswer, allows] {
                // Gone before the answer is passed on, so the receiver can put up another screen
                // straight away.
                dismiss(canvas);
                onAnswer(allows);
            });
        button.object().add<ClickSound>().SFX =
            allows ? ClickSound::SoundEffect::Active : ClickSound::SoundEffect::Back;
    };
    addChoice(false, "No thanks", Icon::Close, theme::blue);
    addChoice(true, "Allow", Icon::Check, theme::green);
    form.root().object().show();
}

void ServiceScreens::showInspector(const std::vector<std::pair<std::string, std::string>>& facts, Action onClose) {
    const Screen screen("Inspector", formOrder, &object());
    const Dialog card = screen.dialog("AdInspector", "Ad inspector");
    for (const auto& [name, value] : facts)
        card.figure(name)->text = value;
    // The cross by itself only hides the dialog; this also destroys the canvas and reports back.
    card.closeButton().bind(*this, [canvas = Ref<Object>(screen), onClose] {
        dismiss(canvas);
        onClose();
    });
    card.root().object().show();
}

void ServiceScreens::toast(const std::string& message) {
    dismiss(toastCanvas);
    const Screen screen("Toast", toastOrder, &object());
    toastCanvas = screen;
    const Panel pill = screen.pill(theme::faded(theme::glass, 0.92f)).padding(16, 9).gap(8);
    // Rests 64 above the bottom edge, having slid up from 48.
    pill.at(anchors::bottom, {0, -64}).appears({0, 16}).icon(Icon::Info, 20, theme::gold);
    pill.label(message, theme::body, theme::white);
    // Dismisses whatever `toastCanvas` refers to when time is up, so each new toast must be stored
    // there.
    tween::delay(screen.object(), toastSeconds).inRealTime().then(*this, [this] { dismiss(toastCanvas); });
}

void buildConsentPage() {
    const Screen screen("ConsentPage", theme::order::menus);
    screen.plate({}, theme::teal, 0).fill().widget().coversScreen = true;
    const Panel card = screen.card("Thanks").width(280).padding(18, 18).gap(10);
    card.badge(Icon::Privacy, 56);
    card.paragraph("Your privacy choice is saved.", theme::large);
    card.button("Main menu", Icon::Home).bind(screen.object(), [] { world().loadScene("MainMenu"); });
}

} // namespace pantry
