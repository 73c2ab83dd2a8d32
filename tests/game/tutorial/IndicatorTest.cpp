/*
 * Checks when a target gets a marker on its place and when it gets an arrow showing which way to
 * turn. The fixture builds a bare stage with a camera, a card on one canvas and the target's two
 * widgets on a lower one. Tests move the place or the card, call marks() to lay out and run
 * frames, then read which widget is shown and where.
 */
#include "game/tutorial/OffScreenIndicator.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "support/WorldTest.h"

namespace pantry {
namespace {

/// A camera at the origin looking along z, a card over the lower left of the screen, and a target behind it all.
class Indicator : public WorldTest {
protected:
    Indicator() {
        machine.screenSize = {640, 360};
        stage.add("Camera").add<Camera>();
        Object& hud = stage.add("Hud");
        hud.add<Widget>();
        hud.add<Canvas>(0);
        card = &hud.addChild("Card").add<Widget>();
        // Anchor and pivot share the corner, so the card covers 200 by 150 from the lower left of
        // the 640 by 360 screen.
        card->anchor = card->pivot = anchors::bottomLeft;
        card->size = {200, 150};
        card->object().add<Image>().color = colors::white;

        Object& screen = stage.add("Indicator");
        screen.add<Widget>();
        screen.add<Canvas>(-1);
        target = &screen.addChild("Target").add<IndicatorTarget>();
        target->marker = centred(screen, "Marker");
        target->edgeBadge = centred(screen, "EdgeArrow");
        // Arrow and badge are one widget here, so a single offset tells where both lie.
        target->edgeArrow = target->edgeBadge;
        // Reads the field at each call, which lets marks() move the target after it was built.
        target->place = [this] { return place; };
    }

    static Widget& centred(Object& screen, std::string name) {
        auto& widget = screen.addChild(std::move(name)).add<Widget>();
        widget.size = {2, 2};
        return widget;
    }

    /// Where the marker lies, once the screen has been laid out and the target has followed it.
    bool marks(Vec3 at) {
        place = at;
        interface().layOut();
        runFrames();
        // False may also mean that neither widget is shown, so a test that expects the arrow has
        // to check for it separately.
        return target->marker->object().isShown() && !target->edgeBadge->object().isShown();
    }

    // Members are built before the constructor body runs, so these three exist when the first
    // widgets are added.
    Device machine;
    Input controls;
    Interface widgets;
    Widget* card = nullptr;
    IndicatorTarget* target = nullptr;
    Vec3 place{};
};

TEST_F(Indicator, MarksAPlaceInViewButTurnsTheEyeToOneUnderACardOrAControl) {
    const Vec3 ahead{0, 0, 10}, underTheCard{-4, -2.4f, 10};
    EXPECT_TRUE(marks(ahead));
    EXPECT_FALSE(marks(underTheCard)) << "a marker under the card would mark nothing";
    EXPECT_TRUE(target->edgeBadge->object().isShown()) << "the way is shown instead";
    card->object().hide();
    EXPECT_TRUE(marks(underTheCard));
    card->object().show();
    card->object().get<Image>().pictureOnly = true; // Its own outline only, as an icon's.
    EXPECT_TRUE(marks(underTheCard));
}

TEST_F(Indicator, TheWayToTurnComesInFromTheSideToKeepClearOfACard) {
    // Almost square to the right of the camera, so the place is out of view and only the arrow can
    // serve.
    const Vec3 offToTheRight{10, 0, 0.01f};
    EXPECT_FALSE(marks(offToTheRight));
    const float clear = target->edgeBadge->offset.x;
    EXPECT_GT(clear, 60);
    card->anchor = card->pivot = anchors::topLeft;
    // The card's left edge goes 15 left of where the arrow just lay, and it spans 150 to 230 down
    // the screen, across the middle at 180. The 320 turns an offset from the centre into one from
    // the left edge.
    card->offset = {320 + clear - 15, 150};
    card->size = {150, 80};
    EXPECT_FALSE(marks(offToTheRight));
    // The card's edge lies at clear - 15 from the centre, so this asks for an offset below clear -
    // 26: the arrow must have moved in by more than 26.
    EXPECT_LT(target->edgeBadge->offset.x + 22, card->offset.x - 320 + 11) << "it lies beside the card, not under it";
    EXPECT_GT(target->edgeBadge->offset.x, 0) << "and still on the side it points to";
}

} // namespace
} // namespace pantry
