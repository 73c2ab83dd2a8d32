/*
 * Assembles interface pieces out of plain objects: a word adds a child, gives it a Widget, sets
 * its layout and look, and returns a light handle by value. The state lives in the object tree, so
 * handles can be copied, dropped or rebuilt from the object without changing the screen. Larger
 * words are built from smaller ones, down to `child` and `asPanel`: a dialog is a group holding a
 * card, a card is a column, and a badge is a plate with an icon.
 */
#include "content/screens/Screen.h"

#include "engine/core/World.h"
#include "engine/input/Keys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Motion.h"
#include "engine/ui/ScrollView.h"
#include "game/menus/PanelBehaviours.h"

namespace pantry {
namespace {

constexpr float fullyRound = 999;
constexpr float titleHeight = 34;
constexpr float figureSize = theme::body + 2;

Image& backing(const Holder& holder, Color color, float radius) {
    auto& image = holder.object().add<Image>();
    image.color = color;
    image.radius = radius;
    return image;
}

Label addTitle(const Panel& card, std::string words) {
    const Panel ribbon = card.pill(theme::teal).named("Ribbon").height(titleHeight).padding(26, 0);
    // Pins the ribbon's centre 2 below the card's top edge, so of its 34 units 15 stand above the
    // edge and 19 hang over the card.
    ribbon.at(anchors::top, anchors::centre, {0, 2});
    auto& face = ribbon.object().get<Image>();
    face.radius = 12;
    face.lip = 3;
    face.sheen = 0.14f;
    face.shadow = 3;
    const Label title = ribbon.caption(std::move(words), theme::large).named("Title");
    title->outlineColor = theme::darker(theme::teal, 0.45f);
    title.widget().offset.y = -2;
    return title;
}

Panel addNamedLine(const Holder& column, std::string name, Icon symbol) {
    const Panel line = column.row().named(name).wide();
    if (symbol != Icon::None)
        line.icon(symbol, 18, theme::muted);
    // Growing takes the spare width, so whatever the caller adds next lands at the right end.
    line.label(std::move(name), theme::body, theme::muted).grow().align(anchors::left);
    return line;
}

} // namespace

Screen::Screen(std::string name, int order, Object* parent)
    : Panel(asPanel(parent ? parent->addChild(std::move(name)) : world().add(std::move(name)))) {
    object().add<Canvas>(order);
}

Panel worldPanel(Object& parent, std::string name, Vec2 size, float metresPerUnit, const Pose& localPose) {
    const Panel panel = asPanel(parent.addChild(std::move(name), localPose.position, localPose.rotation));
    panel.object().add<WorldCanvas>().metresPerUnit = metresPerUnit;
    return panel.size(size.x, size.y);
}

Panel asPanel(Object& object) {
    // A widget that is already there keeps its settings, so wrapping an object again changes
    // nothing.
    if (!object.find<Widget>())
        object.add<Widget>();
    return Panel(object);
}

Panel Holder::child(std::string name) const {
    return asPanel(held->addChild(std::move(name)));
}

void Holder::easeIn(Vec2 from) const {
    auto& appear = held->add<Appear>();
    appear.fromOffset = from;
    // No offset means popping up from 0.8 of full size; with one, such as {0, 16}, the piece keeps
    // its size and only slides.
    appear.fromScale = from == Vec2{} ? 0.8f : 1;
}

void Holder::hideWithoutAds() const {
    held->add<TurningThingsOff>();
    // The watcher goes on the parent, which hiding this object does not touch. The object must
    // therefore have a parent.
    held->parent()->add<AwaitAds>(held);
}

Panel Holder::group(std::string name) const {
    return child(std::move(name)).fill();
}

Panel Holder::row(float gap) const {
    return child("Row").flow(Flow::Row).gap(gap);
}

Panel Holder::column(float gap) const {
    return child("Column").flow(Flow::Column).gap(gap);
}

Panel Holder::grid(int columns, float gap) const {
    const Panel cells = child("Grid").flow(Flow::Grid).gap(gap).align(anchors::top);
    cells->columns = columns;
    // Fitting in as many columns as possible needs a width that does not depend on the cells, so
    // it borrows the parent's.
    return columns > 0 ? cells : cells.wide();
}

Panel Holder::spacer() const {
    return child("Spacer").grow();
}

Panel Holder::card(std::string name) const {
    const Panel sheet = column().named(std::move(name)).padding(12, 12).blocking();
    Image& face = backing(sheet, theme::cream, theme::corner);
    face.lip = 3;
    face.shadow = 5;
    face.border = 1.5f;
    return sheet;
}

Panel Holder::tile(Color color) const {
    const Panel patch = column(4).named("Tile").padding(8, 6);
    backing(patch, color, 10);
    return patch;
}

Panel Holder::pill(Color color) const {
    const Panel strip = row(4).named("Pill").padding(10, 4);
    backing(strip, color, fullyRound);
    return strip;
}

Piece<Image> Holder::plate(Vec2 size, Color color, float radius) const {
    const Panel shape = child("Plate").size(size.x, size.y);
    backing(shape, color, radius);
    return Piece<Image>(shape.object());
}

Panel Holder::divider() const {
    return plate({0, 1.5f}, theme::darker(theme::sand, 0.06f), 1).named("Divider").wide();
}

Dialog Holder::dialog(std::string name, std::string title, float width) const {
    const Panel whole = group(std::move(name)).at(anchors::centre).hidden().blocking();
    whole->coversScreen = true;
    backing(whole, theme::dim, 0);
    whole.object().add<Appear>();

    // The title straddles the card's top edge, so the card sits a little low and keeps a strip free for it.
    const Panel sheet = whole.card("Card").width(width).padding(14, 14).gap(9).appears();
    sheet->offset.y = 7;
    sheet.object().get<Image>().radius = 18;
    // Together with the padding of 14 and the gap of 9 this leaves 27 units above the first
    // content. The ribbon reaches 19 down, so 8 stay clear; a caller who lowers the padding or the
    // gap eats into that.
    sheet.child("Headroom").size(1, 4);
    return {whole, sheet, addTitle(sheet, std::move(title))};
}

// Hiding is one more binding on the button, so a caller can bind its own action as well, as the
// settings card does.
Piece<Button> Dialog::closeButton() const {
    return iconButton("Close", Icon::Close, theme::red, SoundClips::Back)
        .at(anchors::topRight, anchors::centre, {-14, 3})
        .key(keys::escape)
        .hides(whole);
}

Label Holder::label(std::string text, float size, Color color) const {
    auto& words = child("Label").object().add<Text>();
    words.text = std::move(text);
    words.size = size;
    words.color = color;
    return Label(words.object());
}

Label Holder::paragraph(std::string text, float size, Color color) const {
    const Label words = label(std::move(text), size, color).wide();
    words->wraps = true;
    return words;
}

Label Holder::caption(std::string text, float size, Color color) const {
    const Label words = label(std::move(text), size, color);
    words->outline = 0.6f + size * 0.055f;
    words->outlineColor = theme::darker(theme::ink);
    return words;
}

Label Holder::figure(std::string name, Color color, Icon symbol) const {
    return addNamedLine(*this, std::move(name), symbol).label("0", figureSize, color).named("Value");
}

Label Holder::moneyFigure(std::string name, Color color, Icon symbol) const {
    return addNamedLine(*this, std::move(name), symbol).money(figureSize, color);
}

// With no gap the two labels read as one amount, and whoever updates it writes the digits alone.
Label Holder::money(float size, Color color) const {
    const Panel both = row(0).align(anchors::right);
    both.label("$", size, color);
    return both.label("0.00", size, color).named("Value");
}

Piece<Image> Holder::icon(Icon symbol, float size, Color color) const {
    const Piece<Image> image = plate(Vec2(size), color, 0).named("Icon");
    image->icon = symbol;
    image->pictureOnly = true;
    return image;
}

Piece<Image> Holder::badge(Icon symbol, float size, Color color) const {
    const Piece<Image> disc = plate(Vec2(size), color, size / 2).named("Badge");
    disc->sheen = 0.2f;
    disc.icon(symbol, size * 0.66f, theme::white);
    return disc;
}

Piece<Image> Holder::picture(PicturePtr shown, float size) const {
    const Piece<Image> image = icon(Icon::None, size, theme::white).named("Picture");
    image->picture = std::move(shown);
    return image;
}

Panel Holder::pointer(std::string name, Vec2 side) const {
    constexpr float size = 34;
    // Gives a direction of length 1. `side` must not be the centre itself, since a zero vector has
    // no direction to normalise.
    const Vec2 outwards = glm::normalize(side - anchors::centre);
    // Half of 34 plus 2 puts its centre 19 units out, which leaves a gap of 2 at the edge.
    const Panel holder = child(std::move(name)).size(size, size).at(side, anchors::centre, outwards * (size / 2 + 2));
    holder.hidden().object().add<Sway>().reach = outwards * 4.0f;
    holder.object().add<BringsParentIntoView>();

    const Piece<Image> arrow = holder.icon(Icon::Arrow, size + 6, theme::gold);
    arrow->border = 2.5f;
    arrow->borderColor = theme::ink;
    // Both signs are flipped so that the arrow looks back at the widget: above it, outwards is (0,
    // -1) and the angle is 90.
    arrow.widget().angle = glm::degrees(std::atan2(-outwards.y, -outwards.x));
    return holder;
}

} // namespace pantry
