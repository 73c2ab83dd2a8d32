/*
 * Lays out a tree of widgets by copying it into `Node`s, which hold sizes and corners while they
 * are worked out. For X and then for Y, `measure` gathers wishes from the leaves up and `arrange`
 * shares out the room from the root down. `place` then turns the results into placements, clips
 * and opacities, and stores them in the widgets, or in a table if `Findings` has one. Measuring
 * along Y reads the widths that arranging along X has settled, so the order of the passes matters.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <algorithm>

// Widths are settled first, because the height of wrapped text and of a grid depends on them. Along each axis the
// children say what they would like, from the leaves up, and the parents then share out what there is.
namespace pantry {
namespace {

enum Axis { X, Y };

// Serves as the screen for a layout in the world. As a clip it cuts nothing within 100000 units of
// the origin.
constexpr Rect everywhere{Vec2(-1e5f), Vec2(1e5f)};

/// Where a layout's findings go: into the widgets, or, for one that is only supposed, into a table of its own.
struct Findings {
    // Both are null for a real layout, which writes to the widgets.
    const Supposition* supposed = nullptr;
    Layouts* layouts = nullptr;

    // The supposed object alone counts as shown against its own state; the objects below it are
    // still asked for theirs.
    bool isShown(const Object& child) const { return (supposed && &child == supposed->shown) || child.isShown(); }
    const Widget* shownWidget(const Object& child) const {
        return isShown(child) && !child.find<Canvas>() ? child.find<Widget>() : nullptr;
    }
    // The height that another widget must make room for; 0 if it is hidden. Without an entry in
    // the table it is the height last stored in the widget, since `place` stores sizes only after
    // all arranging is done.
    float heightOf(const Widget& widget) const {
        const Object& object = widget.object();
        // A hidden object that is supposed to be shown counts as active only under an active
        // parent.
        const bool supposedActive =
            supposed && &object == supposed->shown && object.parent() && object.parent()->isActive();
        if (!object.isActive() && !supposedActive)
            return 0;
        if (layouts)
            if (const auto found = layouts->find(&widget); found != layouts->end())
                return found->second.size.y;
        return widget.layout.size.y;
    }
};

struct Node {
    Node(const Widget& widget, const Findings& findings) : widget(&widget), offset(widget.offset) {
        // `arranged` points into `children`, so a node must never be copied by a growing vector.
        children.reserve(widget.object().children().size());
        for (const Object* child : widget.object().children())
            if (const Widget* inner = findings.shownWidget(*child))
                children.emplace_back(*inner, findings);
        // Floating and screen-covering children take no room in the flow, so they stay out of
        // `arranged`. They are still measured, sized and placed, by way of `children`.
        for (Node& child : children)
            if (!child.widget->floats && !child.widget->coversScreen)
                arranged.push_back(&child);
    }

    const Widget* widget;
    std::vector<Node> children;
    std::vector<Node*> arranged;
    // The size it would like, padding included, from `measure`; the parent reads it when it shares
    // out the room.
    Vec2 wanted{};
    Vec2 size{};
    Vec2 corner{}; ///< Within the parent.
    Vec2 offset;   ///< The widget's own, or where a supposed scroll would put it.
    // Settled along X and used along Y to count the rows of a grid. It is a divisor, so it must
    // stay at least 1.
    int columns = 1;
};

bool runsAlong(const Widget& widget, Axis axis) {
    return widget.flow == (axis == X ? Flow::Row : Flow::Column);
}

// With a stretch, `size` is no size but a correction to the share of the room: see `sizeIn`.
bool hasOwnSize(const Widget& widget, Axis axis) {
    return widget.size[axis] > 0 && widget.stretch[axis] == 0;
}

/// Along a row or column, stretching means taking what the others leave.
float growth(const Node& node, Axis axis) {
    return node.widget->grow > 0 ? node.widget->grow : node.widget->stretch[axis];
}

float largestWish(const Node& node, Axis axis) {
    float largest = 0;
    for (const Node* child : node.arranged)
        largest = std::max(largest, child->wanted[axis]);
    return largest;
}

// The length of cells with gaps between them but none after the last: 3 cells of 20 with gaps of 4
// take 3 * 24 - 4 = 68. No cells take 0, not a negative gap.
float span(int count, float each, float gap) {
    return count > 0 ? float(count) * (each + gap) - gap : 0;
}

// Rows are rounded up: 7 children in 3 columns need (7 + 2) / 3 = 3.
int cellsAlong(const Node& grid, Axis axis) {
    return axis == X ? grid.columns : (int(grid.arranged.size()) + grid.columns - 1) / grid.columns;
}

// The sums of a row or column along its own axis. `contentSize` uses them to state a wish,
// `arrangeLine` to share out the real room.
struct Line {
    float fixed = 0;      ///< The gaps, and the children that do not grow.
    float shrinkable = 0; ///< The part of that which is only as wide as its contents.
    float shares = 0;
    float wishPerShare = 0;

    Line(const Node& node, Axis axis) : fixed(span(int(node.arranged.size()), 0, node.widget->gap)) {
        for (const Node* child : node.arranged) {
            if (const float share = growth(*child, axis); share > 0) {
                shares += share;
                // One share must be long enough for the neediest child. Wishes of 60 for 1 share
                // and 100 for 2 give 60 a share, so 180 for all 3.
                wishPerShare = std::max(wishPerShare, child->wanted[axis] / share);
            } else {
                fixed += child->wanted[axis];
                // Only widths can shrink. Along Y this stays 0, and a column that is too long runs
                // over.
                shrinkable += axis == X && !hasOwnSize(*child->widget, X) ? child->wanted.x : 0;
            }
        }
    }
};

float contentSize(Node& node, Axis axis) {
    const Widget& widget = *node.widget;
    if (runsAlong(widget, axis)) {
        const Line line(node, axis);
        return line.fixed + line.shares * line.wishPerShare;
    }
    if (widget.flow != Flow::Grid)
        return largestWish(node, axis);
    // A grid that leaves its columns open wishes for the width of one; `arrangeGrid` counts them
    // again once it knows the room.
    if (axis == X)
        node.columns = std::max(1, widget.columns);
    return span(cellsAlong(node, axis), largestWish(node, axis), widget.gap);
}

Vec2 naturalSize(const Graphic& graphic, float width, const Findings& findings) {
    if (findings.supposed && &graphic == findings.supposed->text)
        return findings.supposed->text->naturalSizeOf(findings.supposed->says, width);
    return graphic.naturalSize(width);
}

// Children come first, even below a widget with a size of its own: it ignores their wishes, but
// `arrange` still needs them.
void measure(Node& node, Axis axis, const Findings& findings) {
    for (Node& child : node.children)
        measure(child, axis, findings);

    const Widget& widget = *node.widget;
    if (hasOwnSize(widget, axis)) {
        node.wanted[axis] = widget.size[axis];
        return;
    }
    node.wanted[axis] = std::max(widget.leastSize[axis], contentSize(node, axis) + 2 * widget.padding[axis]);
    // A graphic such as a text can ask for more than the children do. Its width is asked for with
    // 0, as none is known yet; its height with the width just settled.
    for (const auto& component : widget.object().components())
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get()))
            node.wanted[axis] =
                std::max(node.wanted[axis], naturalSize(*graphic, axis == X ? 0 : node.size.x, findings)[axis]);
}

float sizeIn(const Node& node, Axis axis, float room) {
    const Widget& widget = *node.widget;
    // A share of the room plus `size`, which may be negative: stretch 1 and size -20 in a room of
    // 300 give 280.
    if (widget.stretch[axis] > 0)
        return std::max(0.0f, room * widget.stretch[axis] + widget.size[axis]);
    // A width that comes from the contents is held within the room, so that text can wrap.
    // Heights, floating widgets and sizes set by hand may stick out.
    const bool squeezed = axis == X && !widget.floats && !hasOwnSize(widget, X);
    return squeezed ? std::min(node.wanted.x, room) : node.wanted[axis];
}

// Puts the child's pivot on the anchor's point of the room. With a start of 10, a room of 300, a
// child of 100 and both at 0.5, the corner is 10 + 150 - 50 = 110.
void hang(Node& child, Axis axis, float start, float room) {
    child.size[axis] = sizeIn(child, axis, room);
    child.corner[axis] = start + room * child.widget->anchor[axis] - child.size[axis] * child.widget->pivot[axis];
}

void arrangeLine(Node& node, Axis axis, float start, float room) {
    const Line line(node, axis);
    const float spare = room - line.fixed;
    // If the fixed children need 260 in a room of 200, and 120 of that can shrink, each of those
    // is scaled by 1 - 60 / 120 = 0.5. It stops at 0, and whatever is still too long runs over.
    const float squeeze = spare < 0 && line.shrinkable > 0 ? std::max(0.0f, 1 + spare / line.shrinkable) : 1;
    float length = 0;
    for (Node* child : node.arranged) {
        // Growing children divide what is left by their shares alone, whatever they wished for,
        // and get nothing if nothing is left.
        if (const float share = growth(*child, axis); share > 0)
            child->size[axis] = std::max(0.0f, spare) * share / line.shares;
        else
            child->size[axis] = child->wanted[axis] * (hasOwnSize(*child->widget, axis) ? 1 : squeeze);
        child->corner[axis] = length;
        length += child->size[axis] + node.widget->gap;
    }
    // `length` has one gap too many at its end, which is added back here. What remains goes before
    // the children by `gather`: none of it at 0, half at 0.5, all at 1.
    for (Node* child : node.arranged)
        child->corner[axis] += start + (room - length + node.widget->gap) * node.widget->gather[axis];
}

void arrangeGrid(Node& node, Axis axis, float start, float room) {
    const Widget& grid = *node.widget;
    float cell = largestWish(node, axis);
    // As many columns as fit, the last needing no gap: a room of 320 with cells of 100 and gaps of
    // 10 gives 330 / 110 = 3. The inner `max` keeps the divisor from being 0.
    if (axis == X)
        node.columns =
            grid.columns > 0 ? grid.columns : std::max(1, int((room + grid.gap) / std::max(1.0f, cell + grid.gap)));
    const int count = cellsAlong(node, axis);
    // A single stretching child makes all cells share the room evenly: 3 in 320 with gaps of 10
    // are 330 / 3 - 10 = 100 each. Without children nothing stretches, so a `count` of 0 never
    // divides.
    if (std::ranges::any_of(node.arranged, [&](const Node* child) { return child->widget->stretch[axis] > 0; }))
        cell = (room + grid.gap) / float(count) - grid.gap;

    start += (room - span(count, cell, grid.gap)) * grid.gather[axis];
    for (int i = 0; i < int(node.arranged.size()); ++i) {
        // Cells fill row by row: in 3 columns, child 5 goes to column 2 of row 1, both counted
        // from 0.
        const int place = axis == X ? i % node.columns : i / node.columns;
        hang(*node.arranged[i], axis, start + float(place) * (cell + grid.gap), cell);
    }
}

/// Where each row of a column or a grid begins and ends, from the top of the content. None for content laid out
/// freely.
std::vector<std::pair<float, float>> rowsOf(const Node& content) {
    // Reads the wishes, not the final sizes, because `scroll` needs the rows before the content
    // itself is arranged along Y.
    const Widget& widget = *content.widget;
    std::vector<std::pair<float, float>> rows;
    float top = widget.padding.y;
    if (widget.flow == Flow::Column) {
        for (const Node* child : content.arranged) {
            rows.emplace_back(top, top + child->wanted.y);
            top += child->wanted.y + widget.gap;
        }
    } else if (widget.flow == Flow::Grid) {
        const float cell = largestWish(content, Y);
        for (int row = 0; row < cellsAlong(content, Y); ++row)
            rows.emplace_back(top + float(row) * (cell + widget.gap), top + float(row) * (cell + widget.gap) + cell);
    }
    return rows;
}

/// A list too long for its window shows whole rows and cuts none, so the window ends below the last whole row that
/// fits; it comes to rest with a row at its top (`ScrollView`).
void scroll(Node& node, const Findings& findings) {
    auto* view = node.widget->object().find<ScrollView>();
    if (!view)
        return;
    // Hidden or absent content has no node; it then counts as 0 high and gets no stops.
    const auto content = std::ranges::find(node.children, view->content.get(), &Node::widget);
    const float height = content == node.children.end() ? 0 : content->wanted.y;
    std::vector<float> stops;
    if (content != node.children.end() && height > node.size.y) {
        const std::vector<std::pair<float, float>> rows = rowsOf(*content);
        const float below = content->widget->padding.y;
        // Rows of 40 with gaps of 8 and a padding of 6 need 52, 100 and 148 for one, two and three
        // of them. A window of 120 thus shows two and becomes 100 high.
        const auto fits = [&](const auto& row) { return row.second - rows.front().first + 2 * below <= node.size.y; };
        // If not even the first row fits, the window keeps its height and there are no stops.
        if (const auto last = std::ranges::find_if_not(rows, fits); !rows.empty() && last != rows.begin()) {
            node.size.y = std::prev(last)->second - rows.front().first + 2 * below;
            for (const auto& row : rows)
                stops.push_back(row.first - rows.front().first);
        }
    }
    // For a supposed layout the view is only asked where its content would be, and the answer goes
    // into the node; neither the view nor the widget is touched.
    if (findings.layouts) {
        if (content != node.children.end())
            content->offset.y = view->contentOffset(node.size.y, height, stops);
        return;
    }
    view->arrange(node.size.y, height, std::move(stops));
    // The node copied the offset when it was built, before the view was arranged, so it must be
    // read again.
    if (content != node.children.end())
        content->offset = content->widget->offset;
}

// Expects the node's own size along the axis to be settled. It settles those of the children and
// then goes down into each.
void arrange(Node& node, Axis axis, const Rect& screen, const Findings& findings) {
    const Widget& widget = *node.widget;
    const float start = widget.padding[axis];
    const float room = std::max(0.0f, node.size[axis] - 2 * start);
    if (axis == Y)
        scroll(node, findings);

    if (runsAlong(widget, axis)) {
        arrangeLine(node, axis, start, room);
    } else if (widget.flow == Flow::Grid) {
        arrangeGrid(node, axis, start, room);
    } else {
        // Free children hang by anchor and pivot. In the other flows, as across a row, `hang`
        // gives just the size, and `gather` replaces the corner.
        for (Node* child : node.arranged) {
            hang(*child, axis, start, room);
            if (widget.flow != Flow::Free)
                child->corner[axis] = start + (room - child->size[axis]) * widget.gather[axis];
        }
    }

    for (Node& child : node.children) {
        // It needs no corner, since `place` puts it at the screen's own. A floating child below
        // hangs in the whole node, padding included.
        if (child.widget->coversScreen)
            child.size[axis] = screen.size()[axis];
        else if (child.widget->floats)
            hang(child, axis, 0, node.size[axis]);
        // Must come before the child's own children are arranged, so that they share the reduced
        // height: 300 beside a widget of 50 with a gap of 8 leaves 242.
        if (const Widget* over = child.widget->makesRoomFor.get(); over && axis == Y)
            if (const float height = findings.heightOf(*over); height > 0)
                child.size.y = std::max(0.0f, child.size.y - height - child.widget->roomGap);
        arrange(child, axis, screen, findings);
    }
}

void place(const Node& node, const Widget::Layout& parent, const Rect& screen, Vec2 scale, const Findings& findings) {
    const Widget& widget = *node.widget;
    const Vec2 across = widget.angle == 0 ? Vec2(1, 0) : Vec2(cosDegrees(widget.angle), sinDegrees(widget.angle));
    Placement own{{}, across * scale.x, Vec2(-across.y, across.x) * scale.y};
    // Keeps the centre where it is while the widget turns and scales: at a scale of 0.5, a widget
    // 100 wide begins 50 - 25 = 25 further in.
    own.origin = node.corner + node.offset + node.size / 2.0f - own.direction(node.size / 2.0f);

    // A supposed widget is taken as it stands once it has come in.
    const bool supposed = findings.supposed && &widget.object() == findings.supposed->shown;
    // A widget that covers the screen leaves its parent's placement behind, along with its own
    // offset, turn and scale, but keeps the parent's clip and opacity.
    Widget::Layout inner{node.size, widget.coversScreen ? Placement{screen.min} : parent.placement * own, parent.clip,
                         parent.opacity * (supposed ? 1 : widget.opacity)};
    if (findings.layouts)
        (*findings.layouts)[&widget] = inner;
    else // The tree was handed over to be changed, from its root down.
        const_cast<Widget&>(widget).layout = inner;
    // Comes after the layout is stored: a clipping widget cuts its children, not itself.
    if (widget.clips)
        inner.clip = inner.clip.overlap(inner.bounds());
    for (const Node& child : node.children)
        place(child, inner, screen, Vec2(child.widget->object().localScale()), findings);
}

// The root takes the safe area whatever it wishes for itself.
void layOut(Node& tree, const Rect& safeArea, const Rect& screen, const Findings& findings) {
    tree.size = safeArea.size();
    tree.corner = safeArea.min;
    for (const Axis axis : {X, Y}) {
        measure(tree, axis, findings);
        arrange(tree, axis, screen, findings);
    }
    place(tree, {.clip = screen}, screen, Vec2(1), findings);
}

} // namespace

// An object with a canvas of its own is left out, as the root of a separate layout.
Widget* shownWidget(const Object& child) {
    return child.isShown() && !child.find<Canvas>() ? child.find<Widget>() : nullptr;
}

void layOutOnScreen(Widget& root, const Rect& safeArea, const Rect& screen) {
    const Findings findings;
    Node tree(root, findings);
    layOut(tree, safeArea, screen, findings);
}

void layOutOnScreen(const Widget& root, const Rect& safeArea, const Rect& screen, const Supposition& supposed,
                    Layouts& layouts) {
    const Findings findings{&supposed, &layouts};
    Node tree(root, findings);
    layOut(tree, safeArea, screen, findings);
}

void layOutInWorld(Widget& root) {
    const Findings findings;
    Node tree(root, findings);
    for (const Axis axis : {X, Y}) {
        measure(tree, axis, findings);
        // No screen gives the root a size, so it gets what it wishes, between measuring and
        // arranging, as its children share that room.
        tree.size[axis] = tree.wanted[axis];
        arrange(tree, axis, everywhere, findings);
    }
    tree.corner = -tree.size / 2.0f;
    place(tree, {.clip = everywhere}, everywhere, Vec2(1), findings);
}

} // namespace pantry
