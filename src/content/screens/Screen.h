#pragma once

#include "content/screens/Theme.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/sound/SoundHandler.h"

// The vocabulary that panels are described in. Each word adds a child and returns a handle to it, which can be
// placed, filled further, and stored in a `Ref` to its component or to its object:
//
//     Screen screen("Reports", theme::order::dialogs);
//     Dialog card = screen.dialog("DayReport", "Day 1");
//     report.Panel = card;
//     report.Day = card.title();
//     report.Income = card.figure("Income", theme::gain);
//     Panel choices = card.row();
//     choices.adButton("Double").bind(report, &DayEndHandler::Double);
//     choices.button("Next day", Icon::Sunrise).bind(report, &DayEndHandler::NextDay).hides(card);
//
// Cards, rows and columns arrange their children and wrap round them, unless they are given a size. `at` takes a
// child out of that order and hangs it on a point of its parent.
namespace pantry {

template <class T>
class Piece;
class Dialog;
class Scroller;
using Panel = Piece<Widget>;
using Label = Piece<Text>;

/// What can be put into a widget.
class Holder {
public:
    explicit Holder(Object& object) : held(&object) {}
    Object& object() const { return *held; }
    Widget& widget() const { return held->get<Widget>(); }

    // Unseen

    /// Fills its parent and arranges nothing: for showing and hiding things together.
    Panel group(std::string name) const;
    Panel row(float gap = theme::gap) const;
    Panel column(float gap = theme::gap) const;
    /// With 0 columns it is as wide as its parent and has as many as fit.
    Panel grid(int columns, float gap = theme::gap) const;
    /// Takes up the room left over in a row or column.
    Panel spacer() const;

    // Surfaces. All but the pill are columns.

    /// Cream and raised. Presses stop at it.
    Panel card(std::string name) const;
    /// A flat patch on a card: `theme::paper` for an item, `theme::sand` for a well.
    Panel tile(Color color = theme::paper) const;
    /// A row with round ends.
    Panel pill(Color color = theme::glass) const;
    /// A plain rounded rectangle that arranges nothing.
    Piece<Image> plate(Vec2 size, Color color, float radius = 8) const;
    /// A thin rule across a column.
    Panel divider() const;
    /// A titled card in the middle of a dimmed screen that blocks everything behind it. It starts hidden and eases
    /// in. Keep it within 460 by 330.
    Dialog dialog(std::string name, std::string title = "", float width = 300) const;

    // Words and pictures

    /// One line, as wide as its words. Given a width, it shrinks to fit.
    Label label(std::string text, float size = theme::body, Color color = theme::ink) const;
    /// As wide as its parent, and as many lines as it takes.
    Label paragraph(std::string text, float size = theme::body, Color color = theme::ink) const;
    /// Outlined, to be read over the world or on a strong colour.
    Label caption(std::string text, float size = theme::body, Color color = theme::white) const;
    /// A line across a column with a name on the left. Returns the value on the right.
    Label figure(std::string name, Color color = theme::ink, Icon icon = Icon::None) const;
    /// The same, for an amount that is written without its "$".
    Label moneyFigure(std::string name, Color color = theme::ink, Icon icon = Icon::None) const;
    /// A "$" and an amount, in a row of their own. Returns the amount.
    Label money(float size = theme::body, Color color = theme::ink) const;
    Piece<Image> icon(Icon icon, float size = 22, Color color = theme::ink) const;
    /// A white icon on a coloured disc.
    Piece<Image> badge(Icon icon, float size = 28, Color color = theme::teal) const;
    Piece<Image> picture(PicturePtr picture, float size) const;
    /// A bobbing arrow just outside one side of this widget (`anchors::top`, `left`, ...) that points at it. It
    /// starts hidden and blocks nothing.
    Panel pointer(std::string name, Vec2 side = anchors::top) const;

    // Controls. Buttons click audibly and are named after their words; those are in a child named "Label", and the
    // icon in one named "Icon".

    /// 44 high and as wide as its words. It is a row: more can be put into it.
    Piece<Button> button(std::string words, Icon icon = Icon::None, Color color = theme::green,
                         SoundClips sound = SoundClips::Button) const;
    Piece<Button> iconButton(std::string name, Icon icon, Color color = theme::blue,
                             SoundClips sound = SoundClips::Button) const;
    /// A small disc inside a full-sized target, where a whole button would crowd its neighbours.
    Piece<Button> discButton(std::string name, Icon icon, Color color = theme::blue) const;
    /// Offers something for watching an ad. It is `onlyWithAds`.
    Piece<Button> adButton(std::string words) const;
    /// A tile that can be pressed: a column to fill.
    Piece<Button> tileButton(std::string name, Color color = theme::paper) const;
    /// Lights up while it is not interactable, which is how the open tab is marked.
    Piece<Button> tab(std::string words, Icon icon = Icon::None) const;
    /// As wide as its parent unless it is given a width, like the bar and the text field.
    Piece<Slider> slider(std::string name, float min = 0, float max = 1, float step = 0) const;
    /// Shows progress from 0 to 1, and takes no input.
    Piece<Slider> bar(Color color = theme::green, float height = 12) const;
    Piece<TextField> textField(std::string name, std::string placeholder, int mostLetters = 16) const;
    /// A window that fills its parent (or `grow` it), and the column or grid that scrolls behind it. Returns the
    /// latter; the `ScrollView` is on its parent object, which is `window()`.
    Scroller scrollingColumn(std::string name, float gap = theme::gap) const;
    Scroller scrollingGrid(std::string name, int columns = 0, float gap = theme::gap) const;

    /// A bare widget, for what the words above cannot say.
    Panel child(std::string name) const;

protected:
    void easeIn(Vec2 from) const;
    void hideWithoutAds() const;

private:
    Object* held;
};

/// A handle to a widget whose main component is a `T`.
template <class T>
class Piece : public Holder {
public:
    using Holder::Holder;
    template <class Other>
        requires std::same_as<T, Widget>
    Piece(const Piece<Other>& other) : Holder(other.object()) {}

    T& operator*() const { return object().template get<T>(); }
    T* operator->() const { return &**this; }
    operator Ref<T>() const { return **this; }
    operator Ref<Object>() const { return object(); }

    /// Hangs it, by its own same point, on a point of its parent. The offset runs right and down.
    Piece at(Vec2 anchor, Vec2 offset = {}) const { return at(anchor, anchor, offset); }
    Piece at(Vec2 anchor, Vec2 pivot, Vec2 offset) const {
        Widget& box = widget();
        box.anchor = anchor;
        box.pivot = pivot;
        box.offset = offset;
        box.floats = true;
        return *this;
    }
    Piece size(float x, float y) const { return width(x).height(y); }
    Piece width(float units) const { return span(0, 0, units); }
    Piece height(float units) const { return span(1, 0, units); }
    /// As wide or as tall as the room inside its parent, less a margin at each end.
    Piece wide(float margin = 0) const { return span(0, 1, -2 * margin); }
    Piece tall(float margin = 0) const { return span(1, 1, -2 * margin); }
    Piece fill(float margin = 0) const { return wide(margin).tall(margin); }
    /// Takes a share of the room left over along its parent's row or column.
    Piece grow(float share = 1) const { return set(&Widget::grow, share); }

    Piece padding(float sides, float ends) const { return set(&Widget::padding, Vec2{sides, ends}); }
    Piece gap(float units) const { return set(&Widget::gap, units); }
    Piece flow(Flow flow) const { return set(&Widget::flow, flow); }
    /// Where its children, or its words, gather: `anchors::left`, `anchors::top`, ...
    Piece align(Vec2 anchor) const {
        if constexpr (std::same_as<T, Text>)
            (*this)->align = anchor;
        return set(&Widget::gather, anchor);
    }
    Piece blocking(bool blocks = true) const { return set(&Widget::blocksInput, blocks); }

    Piece named(std::string name) const {
        object().name = std::move(name);
        return *this;
    }
    Piece hidden() const {
        object().hide();
        return *this;
    }
    /// Pops up whenever it is shown, or slides in from an offset.
    Piece appears(Vec2 from = {}) const {
        easeIn(from);
        return *this;
    }

    /// Out of sight while advertising is off.
    Piece onlyWithAds() const {
        hideWithoutAds();
        return *this;
    }

    // For buttons

    template <class Owner, class Function>
    Piece bind(Owner& owner, Function function) const {
        (*this)->bind(owner, std::move(function));
        return *this;
    }
    Piece shows(Ref<Object> target) const {
        return bind(*target, [target] { target->show(); });
    }
    Piece hides(Ref<Object> target) const {
        return bind(*target, [target] { target->hide(); });
    }
    /// Mirrors it with a key of the keyboard, or with either of two.
    Piece key(int code, int other = 0) const {
        (*this)->key = code;
        (*this)->otherKey = other;
        return *this;
    }

private:
    template <class Value>
    Piece set(Value Widget::* field, Value value) const {
        widget().*field = value;
        return *this;
    }
    Piece span(int axis, float stretch, float units) const {
        widget().stretch[axis] = stretch;
        widget().size[axis] = units;
        return *this;
    }
};

/// What is put into a dialog goes on its card, a column. As a `Ref<Object>` it is the whole, backdrop and all.
class Dialog : public Holder {
public:
    Dialog(Panel whole, Panel card, Label heading) : Holder(card.object()), whole(whole), heading(heading) {}

    Panel root() const { return whole; }
    Panel body() const { return Panel(object()); }
    Label title() const { return heading; }
    operator Ref<Object>() const { return whole.object(); }

    /// Adds a cross on the corner, named "Close", that hides the dialog. Escape mirrors it.
    Piece<Button> closeButton() const;

private:
    Panel whole;
    Label heading;
};

/// The content of a scroll view.
class Scroller : public Panel {
public:
    using Panel::Panel;
    Piece<ScrollView> window() const { return Piece<ScrollView>(*object().parent()); }
};

/// A new canvas, as large as the safe area.
class Screen : public Panel {
public:
    Screen(std::string name, int order, Object* parent = nullptr);
};

/// A new canvas on a plane in the world, read by someone who looks along its forward direction.
Panel worldPanel(Object& parent, std::string name, Vec2 size, float metresPerUnit, const Pose& localPose = {});

/// Makes a bare object a widget, as the `Template` of a list's entry must: `asPanel(object).size(200, 44).tile()`.
Panel asPanel(Object& object);

} // namespace pantry
