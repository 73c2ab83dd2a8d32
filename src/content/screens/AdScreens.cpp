/*
 * Builds adverts in two forms: one that fills the display until it is closed, and small cards that
 * sit beside the game. `showAd` makes the first and keeps its changing parts in members;
 * `showCountdown` then updates those, and `hideAd` takes the canvas down, so the three are called
 * in that order. `addAdView` stands apart: it keeps nothing in members and hands its canvas, still
 * hidden, to the caller.
 */
#include "content/models/Adverts.h"
#include "content/screens/Hud.h"
#include "content/screens/ServiceScreens.h"
#include "engine/input/Keys.h"
#include "engine/ui/Motion.h"
#include "game/hud/BannerRoom.h"

namespace pantry {
namespace {

Label headline(const Holder& parent, const Advert& advert, float size) {
    const Label words = parent.caption(advert.brand, size);
    words->outlineColor = theme::darker(advert.ground, 0.5f);
    return words;
}

// The offset counts right and down from the corner, so a mark at the top right needs a negative x
// to stay inside.
void addAdMark(const Holder& parent, Vec2 corner, Vec2 offset) {
    parent.pill().named("AdMark").padding(6, 1).at(corner, offset).label("Ad", theme::small, theme::white);
}

void addPitch(const Panel& column, const Advert& advert) {
    const Color deep = theme::darker(advert.ground, 0.5f);
    column.pill(advert.accent).label(advert.product, theme::body, deep);
    headline(column, advert, 34);
    column.label(advert.slogan, theme::body, theme::white);
    column.child("Gap").size(1, 4);
    const Panel boasts = column.tile(theme::faded(deep, 0.45f)).padding(12, 10).gap(7).align(anchors::left);
    for (const std::string& boast : advert.boasts) {
        const Panel line = boasts.row();
        line.icon(Icon::Star, 17, advert.accent);
        line.label(boast, 14, theme::white);
    }
}

void describeBanner(const Panel& card, const Advert& advert) {
    card.flow(Flow::Row).size(hudPlan::bannerSize.x, hudPlan::bannerSize.y).padding(4, 0).gap(3).align(anchors::left);
    card.picture(advert.picture, 40);
    const Panel words = card.column(0).align(anchors::left);
    headline(words, advert, theme::body);
    words.label(advert.product, theme::small, advert.accent);
    addAdMark(card, anchors::topRight, {-3, 3});
}

void describeRectangle(const Panel& card, const Advert& advert) {
    card.size(168, 140).gap(0);
    // The picture takes 86 of the card's 140 in height, which leaves at most 54 for the headline
    // and the product.
    card.picture(advert.picture, 86);
    headline(card, advert, theme::large);
    card.label(advert.product, theme::small, advert.accent);
    addAdMark(card, anchors::topRight, {-4, 4});
}

} // namespace

void ServiceScreens::showAd(AdFormat format, int number, Action onClose) {
    const Advert& advert = advertNumber(number);
    const Screen screen("FullScreenAd", theme::order::ads, &object());
    adCanvas = screen;
    // Set before the controls are built, since `addAdControls` picks the gift or the timer icon by
    // it. `showCountdown` chooses its words by it later.
    rewarding = givesReward(format);

    const Piece<Image> ground = screen.plate({}, advert.ground, 0).named("Ground").fill().blocking();
    ground.widget().coversScreen = true;
    ground->sheen = 0.12f;

    const Panel poster = screen.row(4).named("Poster").at(anchors::centre, {0, 8}).appears();
    const Panel stand = poster.child("Product").size(216, 216);
    rays = stand.picture(sunburst(), 440).widget();
    stand.picture(advert.picture, 224).object().add<Sway>().reach = {0, 4};
    addPitch(poster.column().align(anchors::left), advert);

    addAdMark(screen, anchors::topLeft, {theme::margin + 4, 20});
    addAdControls(screen, std::move(onClose));
}

void ServiceScreens::addAdControls(const Holder& frame, Action onClose) {
    const Panel corner = frame.row().height(theme::touch).at(anchors::topRight, {-theme::margin, theme::margin});
    // Once it says "Back to the game", the pill does what it says, as the cross beside it does.
    const Piece<Button> resume = corner.tileButton("ContinueAd", colors::clear).padding(0, 0);
    // The button's own plate stays clear while it is locked too, so that only the pill inside it
    // is seen.
    resume->lockedColor = colors::clear;
    resume->interactable = false;
    // Both buttons run the same action. The cross below takes it by move, so this binding has to
    // come first.
    continueButton = resume.bind(*this, onClose);
    const Panel timer = resume.pill().height(30);
    timer.icon(rewarding ? Icon::Gift : Icon::Timer, 18, theme::gold);
    countdown = timer.label("", 14, theme::white).named("Countdown");
    closeButton = corner.iconButton("CloseAd", Icon::Close, theme::red, SoundClips::Back)
                      .key(keys::escape)
                      .bind(*this, std::move(onClose))
                      .hidden()
                      .appears();
    progressBar = frame.bar(theme::gold, 6).wide(24).at(anchors::bottom, {0, -12});
}

// The words follow `secondsLeft` and the buttons follow `canClose`, so the caller has to keep the
// two in step. With a reward and 5 seconds left it reads "Reward in 5"; from 0 down it reads
// "Close to collect your reward".
void ServiceScreens::showCountdown(int secondsLeft, float progress, bool canClose) {
    if (secondsLeft > 0)
        countdown->text = fmt::format("{} in {}", rewarding ? "Reward" : "Continue", secondsLeft);
    else
        countdown->text = rewarding ? "Close to collect your reward" : "Back to the game";
    progressBar->setValue(progress);
    closeButton->setShown(canClose);
    continueButton->interactable = canClose;
    // Adds one frame's share of 12 a second, so the rays keep that speed only if this is called
    // once a frame.
    rays->angle += 12 * gameClock().realFrameTime;
}

// The labels and buttons that `showAd` kept lie on this canvas, so `showCountdown` must wait for
// the next `showAd`.
void ServiceScreens::hideAd() {
    dismiss(adCanvas);
}

Object& ServiceScreens::addAdView(AdFormat format, AdPlace place, int number) {
    const Advert& advert = advertNumber(number);
    // Behind every other canvas, and letting presses through, it can never be in the way of a control.
    const Screen screen("AdView", theme::order::hud - 1, &object());
    const Panel card =
        screen.hidden().tile(advert.ground).named(format == AdFormat::Banner ? "BannerAd" : "RectangleAd");
    card.object().get<Image>().shadow = 2;
    if (format == AdFormat::Banner)
        describeBanner(card, advert);
    else
        describeRectangle(card, advert);

    // There is no default: a place added to the enum needs its own case, or its card gets no
    // anchor.
    switch (place) {
    case AdPlace::TopLeft: card.at(anchors::topLeft, hudPlan::bannerOffset).object().add<CornerBanner>(); break;
    case AdPlace::TopCentre: card.at(anchors::top, {0, hudPlan::topBarHeight}); break;
    case AdPlace::BottomLeft: card.at(anchors::bottomLeft, {theme::margin, -theme::margin}); break;
    }
    return screen.object();
}

} // namespace pantry
