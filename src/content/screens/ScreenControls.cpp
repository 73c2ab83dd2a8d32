/*
 * Composes the controls from the plainer words: the visible parts are built first, then the
 * component that drives them is added and given references to those it moves. Every button ends in
 * `pressable`, which adds the Button and its sound; the slider and the bar share `addGauge`, and
 * both scrolling words share `scrolling`. The handle returned is for the object that has the
 * component, except that the scrolling words return the content.
 */
#include "content/screens/Screen.h"

namespace pantry {
namespace {

constexpr float buttonLip = 4;
constexpr float handleSize = 26;

Piece<Button> pressable(const Panel& face, SoundClips sound) {
    auto& button = face.object().add<Button>();
    button.bind(button, [sound] { playEffect(sound); });
    return Piece<Button>(face.object());
}

Panel bevelled(const Holder& parent, std::string name, Color color) {
    // A width of 0 lets the face wrap round its contents once it is a row; callers who want a
    // fixed width set it afterwards.
    const Piece<Image> face = parent.plate({0, theme::touch}, color, 12).named(std::move(name));
    face->lip = buttonLip;
    face->sheen = 0.2f;
    return face.flow(Flow::Row).gap(5);
}

/// White and outlined in the button's own colour, in the middle of its face rather than of its whole height.
void letter(const Panel& face, const std::string& words, Icon icon, float iconSize, Color color) {
    const Color edge = theme::darker(color, 0.42f);
    if (icon != Icon::None) {
        const Piece<Image> symbol = face.icon(icon, iconSize, theme::white);
        symbol->border = 1.2f;
        symbol->borderColor = edge;
        symbol.widget().offset.y = -buttonLip / 2;
    }
    // A button with neither words nor icon still gets an empty label, so there is a "Label" to
    // write to later; an icon alone gets none.
    if (!words.empty() || icon == Icon::None) {
        const Label text = face.caption(words, theme::body + 1);
        text->outlineColor = edge;
        text.widget().offset.y = -buttonLip / 2;
    }
}

Slider& addGauge(const Panel& owner, const Panel& track, Color color) {
    // Hung by its left edge, the fill keeps that edge in place while its length changes.
    const Piece<Image> fill = track.plate({}, color, 99).named("Fill").fill().at(anchors::left);
    fill->sheen = 0.3f;
    auto& slider = owner.object().add<Slider>();
    slider.fill = fill.widget();
    slider.setValueSilently(0);
    return slider;
}

Scroller scrolling(const Holder& parent, std::string name, Flow flow, float gap) {
    const Panel window = parent.group(std::move(name));
    window->clips = true;
    // Takes the window's width but no fixed height, so it can grow past the window and be
    // scrolled. It has to stay the window's direct child, because `Scroller::window` finds the
    // view through `parent`.
    const Panel content = window.child("Content").wide().at(anchors::top).flow(flow).gap(gap).align(anchors::top);
    content.padding(6, 2);

    auto& view = window.object().add<ScrollView>();
    view.content = content;
    view.thumb =
        window.plate({3.5f, 0}, theme::faded(theme::wood, 0.8f), 2).named("Thumb").at(anchors::topRight).widget();
    return Scroller(content.object());
}

} // namespace

Piece<Button> Holder::button(std::string words, Icon symbol, Color color, SoundClips sound) const {
    const Panel face = bevelled(*this, words, color).padding(12, 0);
    letter(face, words, symbol, 22, color);
    // Keeps short words such as "OK" from making a target too narrow to touch.
    face->leastSize = Vec2(theme::touch);
    return pressable(face, sound);
}

Piece<Button> Holder::iconButton(std::string name, Icon symbol, Color color, SoundClips sound) const {
    const Panel face = bevelled(*this, std::move(name), color).width(theme::touch);
    face.object().get<Image>().radius = 14;
    letter(face, "", symbol, 26, color);
    return pressable(face, sound);
}

Piece<Button> Holder::discButton(std::string name, Icon symbol, Color color) const {
    // The press is taken by this bare square, while the 31-unit disc inside it is all that shows.
    const Panel target = child(std::move(name)).size(theme::touch, theme::touch);
    target.badge(symbol, 31, color)->shadow = 1.5f;
    return pressable(target, SoundClips::Button);
}

Piece<Button> Holder::adButton(std::string words) const {
    return button(std::move(words), Icon::Video, theme::purple).onlyWithAds();
}

Piece<Button> Holder::tileButton(std::string name, Color color) const {
    const Panel face = tile(color).named(std::move(name));
    face.object().get<Image>().lip = 2.5f;
    face->leastSize = Vec2(theme::touch);
    return pressable(face, SoundClips::Select);
}

Piece<Button> Holder::tab(std::string words, Icon symbol) const {
    const Piece<Button> face = button(std::move(words), symbol, theme::wood, SoundClips::Select);
    face->lockedColor = theme::orange;
    return face;
}

Piece<Slider> Holder::slider(std::string name, float min, float max, float step) const {
    const Panel area = child(std::move(name)).wide().height(theme::touch);
    // A margin of 13 at each end leaves room for half the 26-unit handle, whose centre runs from
    // one end of the track to the other.
    const Panel track = area.plate({0, 12}, theme::darker(theme::sand, 0.1f), 6).named("Track").wide(handleSize / 2);
    Slider& slider = addGauge(area, track, theme::green);

    const Piece<Image> handle = track.plate(Vec2(handleSize), theme::orange, handleSize / 2).named("Handle");
    handle.at(anchors::left, anchors::centre, {});
    handle->border = 3;
    handle->sheen = 0.25f;
    handle->shadow = 2.5f;
    slider.handle = handle.widget();
    slider.step = step;
    slider.setRange(min, max);
    return Piece<Slider>(area.object());
}

Piece<Slider> Holder::bar(Color color, float height) const {
    const Panel track = plate({0, height}, theme::faded(theme::wood, 0.55f), 99).named("Bar").wide();
    // With no handle to grab, the track serves as its own owner, and switching the component off
    // keeps it from taking input.
    addGauge(track, track, color).setEnabled(false);
    return Piece<Slider>(track.object());
}

Piece<TextField> Holder::textField(std::string name, std::string placeholder, int mostLetters) const {
    const Piece<Image> box = plate({0, theme::touch}, theme::paper, 10).named(std::move(name)).wide().padding(12, 0);
    box->border = 2;
    box->borderColor = theme::wood;

    auto& field = box.object().add<TextField>();
    field.mostLetters = mostLetters;
    // Placeholder and text fill the same room, since the box has no flow to set them side by side.
    field.placeholder = box.label(std::move(placeholder), theme::body, theme::faded(theme::muted, 0.7f))
                            .named("Placeholder")
                            .fill()
                            .align(anchors::left);
    field.label = box.label("", theme::large).fill().align(anchors::left);
    return Piece<TextField>(box.object());
}

Scroller Holder::scrollingColumn(std::string name, float gap) const {
    return scrolling(*this, std::move(name), Flow::Column, gap);
}

Scroller Holder::scrollingGrid(std::string name, int columns, float gap) const {
    const Scroller cells = scrolling(*this, std::move(name), Flow::Grid, gap);
    cells->columns = columns;
    return cells;
}

} // namespace pantry
