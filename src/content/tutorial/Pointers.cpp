/*
 * Makes the pointers of the tutorial from a few shared pieces: rings, outlined icons, a hand and
 * an arrow mesh. Hints on the screen are tiny or control-sized panels whose middle is the point
 * that matters, with the pictures hung around it. Pointers into the world take a function for
 * their place and hand it to a component, so that the place can change after building. The caller
 * gets the outermost object and switches the whole pointer with it.
 */
#include "content/tutorial/Pointers.h"

#include "content/models/ModelBuilder.h"
#include "content/scenes/Markers.h"
#include "engine/core/World.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Motion.h"

namespace pantry {
namespace {

// Only the border shows: the fill is the ring's own colour faded to nothing.
Piece<Image> addRing(const Holder& parent, float size, float thickness, Color color) {
    const Piece<Image> ring = parent.plate(Vec2(size), theme::faded(color, 0), size).at(anchors::centre);
    ring->border = thickness;
    ring->borderColor = color;
    return ring;
}

Piece<Image> addOutlinedIcon(const Holder& parent, Icon icon, float size, Color color) {
    const Piece<Image> image = parent.icon(icon, size, color);
    image->border = 2.5f;
    image->borderColor = theme::ink;
    return image;
}

/// Dark behind gold, so that it shows on any wall.
Panel addAimRing(const Holder& parent) {
    // With the borders drawn inwards, the dark ring reaches from radius 18 to 11.5 and the gold
    // one from 16.5 to 13, so 1.5 of dark shows on either side of the gold.
    const Panel rings = parent.child("Ring").size(36, 36).at(anchors::centre);
    rings.object().add<Pulse>(0.22f);
    addRing(rings, 36, 6.5f, theme::faded(theme::ink, 0.75f));
    addRing(rings, 33, 3.5f, theme::gold);
    return rings;
}

/// Its tip is at its origin.
MeshPtr downArrow() {
    // Built at the first call and shared by all arrows after that. The profile starts at the
    // origin, widens into the head up to 0.24 and ends with the shaft at 0.48.
    static const MeshPtr mesh = modelOf([](ModelBuilder& m) {
        m.lathe({{0, 0}, {0.2f, 0.24f}, {0.085f, 0.24f}, {0.085f, 0.48f}, {0, 0.48f}}, palette::orange, 8)
            .flat()
            .fadingTo(rgb(0xFFE066))
            .evenlyLit();
    });
    return mesh;
}

} // namespace

Panel addRim(const Holder& control, float radius) {
    // The size of 0 does not matter, as the fill of -3 stretches the rim to 3 beyond the control
    // on each side.
    const Piece<Image> rim = addRing(control, 0, 3.5f, theme::gold).named("Rim").fill(-3);
    rim->radius = radius;
    rim.object().add<Pulse>(0.06f);
    return rim;
}

Panel addPressHint(Object& control, std::string name, Vec2 side) {
    const Panel hint = Holder(control).group(std::move(name)).at(anchors::centre).hidden();
    // The rim lies 3 outside the control, so its corners need 3 more radius to stay parallel: a
    // control with radius 12 gets a rim with 15.
    addRim(hint, control.get<Image>().radius + 3);
    const Panel arrow = hint.pointer("Pointer", side);
    arrow->offset *= 1.25f;
    // Shown at once, so that the hint alone switches the rim and the arrow together.
    arrow->show();
    return hint;
}

Panel addHand(const Holder& parent) {
    const Panel fingertip = parent.child("Hand").size(2, 2).at(anchors::centre);
    // The second argument is the point of the icon that lands on the middle, as a share of its
    // size: there the finger ends.
    addOutlinedIcon(fingertip, Icon::Hand, 54, theme::white).at(anchors::centre, {0.48f, 0.3f}, {});
    return fingertip;
}

// `way` must not be zero, because it is normalized below. For a way of (60, 0) the trail is 76
// long around (30, 0), so its round ends reach 8 past the start and the finish, and the arrowhead
// is centred at (76, 0).
Panel addDragHint(const Holder& parent, std::string name, Vec2 way) {
    const Panel hint = parent.child(std::move(name)).size(2, 2).at(anchors::centre).hidden();
    const float angle = glm::degrees(std::atan2(way.y, way.x));
    const Piece<Image> trail = hint.plate({glm::length(way) + 16, 16}, theme::faded(theme::gold, 0.55f), 8);
    trail.at(anchors::centre, way / 2.0f).widget().angle = angle;
    const Piece<Image> head = addOutlinedIcon(hint, Icon::Arrow, 34, theme::gold);
    head.at(anchors::centre, way + glm::normalize(way) * 16.0f).widget().angle = angle;
    addHand(hint).object().add<Swipe>(way);
    return hint;
}

Panel addTapHint(const Holder& screen, std::string name, Whereabouts place) {
    const Panel hint = screen.child(std::move(name)).size(2, 2).at(anchors::centre).hidden();
    hint.object().add<OverPlace>(std::move(place));
    addAimRing(hint);
    addHand(hint).object().add<Pulse>(-0.14f);
    return hint;
}

// The returned object is the switch, hidden from the start. The model below it is what the
// follower holds and what wears the outline.
Object& addWorldArrow(std::string name, Whereabouts place, float lift, float scale) {
    Object& arrow = world().add(std::move(name));
    arrow.hide();
    auto& follower = arrow.add<AtPlace>();
    follower.place = std::move(place);
    follower.model = addHoveringMarker(arrow, "Arrow", downArrow(), worldUp * lift, scale);
    auto& outline = follower.model->add<Outline>();
    outline.color = theme::ink;
    outline.width = 5;
    return arrow;
}

// One target has two faces: `marker`, the ring for the place itself, and `edgeBadge`, the disc
// with its arrow for the edge of the screen. Both start hidden, and the target stays disabled
// until a caller enables it.
IndicatorTarget& addIndicatorTarget(const Holder& screen, std::string name, Icon icon, Whereabouts place) {
    const Panel whole = screen.group(std::move(name));
    auto& target = whole.object().add<IndicatorTarget>();
    target.setEnabled(false);
    target.place = std::move(place);

    const Panel marker = whole.child("Marker").size(2, 2).hidden().appears();
    addAimRing(marker);
    target.marker = marker;

    const Panel badge = whole.child("EdgeArrow").size(2, 2).hidden().appears();
    const Panel needle = badge.child("Needle").size(2, 2);
    // Set 32 off the needle's middle, so that turning the needle carries the arrow round the disc.
    // The disc hangs on the badge instead, and its icon stays upright.
    addOutlinedIcon(needle, Icon::Arrow, 40, theme::gold).at(anchors::centre, {32, 0}).object().add<Sway>().reach = {4,
                                                                                                                     0};
    const Piece<Image> disc = badge.badge(icon, 40, theme::orange);
    disc->border = 2.5f;
    disc->shadow = 4;
    target.edgeBadge = badge;
    target.edgeArrow = needle;
    return target;
}

} // namespace pantry
