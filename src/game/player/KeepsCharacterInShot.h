#pragma once

#include "engine/core/Component.h"
#include "game/player/PeopleAtTheLens.h"

#include <optional>

namespace pantry {

class SkinnedMeshView;

/// Keeps a third-person camera's picture on its character, late in each frame after the camera has moved: it steps
/// aside until the character's body leaves the crosshair clear, stays out of the head, rising over it in a corner,
/// fades the character where it would still fill the view or cover the crosshair, and fades out other people while
/// they pass so close that they would fill much of the picture, or come between. Where it would put the lens changes
/// from frame to frame, and the lens slides there, as the view turns and the character walks, unless scenery or the
/// head lies on the way.
class KeepsCharacterInShot final : public Component {
public:
    Ref<Object> character;
    Ref<SkinnedMeshView> figure; ///< The character's own.
    Vec3 head{0, 1.6f, 0};       ///< From the character's feet.
    /// The figure's head bone: the head, hair and hat are the figure's vertices on it and on the bones below it,
    /// whose size and middle are measured once. Without it, a head of the usual size stands at `head`.
    Ref<Object> headBone;
    float nearest = 1.3f;        ///< Metres from the head that the camera keeps at the least.
    float personRadius = 0.45f;  ///< Metres round a person's middle that are kept out of the way.
    float crosshairRoom = 0.42f; ///< Metres between the crosshair's line and the character's middle.
    float slideSpeed = 3.2f;     ///< Metres a second, at the most, that the lens slides to a new place.
    float slideSettle = 0.06f;   ///< Seconds in which the last of a slide eases off.
    /// Of the screen: a head that would cover more fades out with the rest of the character, until it covers less
    /// than `headShareBack`. However quick the fade, it shows less the larger the head comes, and none of it from
    /// `headShareGone` on: a lens pressed in as the fade runs does not show the face grow on its way out.
    float headShareOut = 0.07f;
    float headShareBack = 0.062f;
    float headShareGone = 0.077f;
    /// Metres between the crosshair's line and the character's middle, short of which the character fades out too.
    float bodyClearance = 0.32f;
    /// Seconds in which the character fades out, and back in. Out is quick, so that the head or the body is gone
    /// before it fills the view or stands on the crosshair; the fade starts as soon as the lens is seen heading there.
    float fadeOutTime = 0.12f;
    float fadeInTime = 0.3f;
    int cuts = 0; ///< Slides cut short by scenery or the head: the lens went straight there.

    /// How many people it fades out of the picture just now, wholly or in part, for coming too close to the lens or
    /// between it and the character.
    std::size_t leftOutCount() const { return people.fadedCount(); }
    const PeopleAtTheLens& others() const { return people; }
    /// Whether the lens is on its way to where it should be.
    bool isSliding() const { return sliding; }
    /// Whether the character itself is fading out, or gone, the lens being too near its head or its body on the
    /// crosshair.
    bool isCharacterLeftOut() const { return fadingOut; }
    /// How much of the character shows, from 0 when it is faded out to 1.
    float characterOpacity() const { return opacity; }
    /// The share of the screen that the character's head covers from where the lens stands, left out or not.
    float headShare();
    /// The next frame puts the lens where it should be, without sliding, and over the right shoulder if it clears
    /// the crosshair there: a new view is laid out for that side, whichever the last one took.
    void cut() {
        hasShown = false;
        sidestep = 0;
    }

    void onLateFrame() override;
    void onLastFrame() override;
    void onDisable() override;

    /// The shortest distance between two segments of a line.
    static float distanceBetween(Vec3 a0, Vec3 a1, Vec3 b0, Vec3 b1);
    /// Moves a lens out from the solid scenery that a camera may not pass, as far as `reach` from each: nearer, the
    /// picture's near plane would cut into it. Only from windows, their panes and frames, if `windowsOnly`.
    static Vec3 clearOfScenery(Vec3 lens, float reach, bool windowsOnly = false);

private:
    void clearCrosshair();
    void keepOutOfHead();
    void leaveOutPassersBy();
    void slideFrom(Vec3 top);
    /// Leaves the lens no nearer to scenery than a graze, wherever the camera and the framing put it.
    void keepOffScenery(Vec3 top);
    /// How far short of the lens a lens-wide ball sent from the head meets scenery: 0 where the way is clear, and
    /// without end where the lens would be inside scenery.
    float shortfall(Vec3 lens, Vec3 top) const;
    /// How near someone stands to the way from the lens to the head, or along the crosshair as far as the
    /// character: nothing of them shows within `personRadius` of it, and more and more from there.
    float apartFromTheWay(const SkinnedMeshView& person) const;

    void fadeOwnFigure();
    Vec3 middleOfHead() const;
    /// Measures the head on the figure's mesh the first time it is needed.
    void measureHead();
    /// The share of the picture that the head's triangles cover, as they are posed.
    float headShareDrawn() const;
    /// How near the crosshair's line comes to the character's middle from a lens there.
    float clearanceFrom(Vec3 lens) const;
    /// The least of that over the next moments of a slide under way.
    float clearanceAhead(float seconds) const;
    /// Shows the character and what it carries at that opacity, as they were at 1.
    void showOwnFigure(float amount);

    /// A drawn part of the character as it was before it began to fade.
    struct Faded {
        Ref<Component> part;
        Color tint;
        bool seeThrough = false;
        float strength = 0;
    };

    PeopleAtTheLens people;
    std::vector<Faded> faded; ///< The character's, and what it carries, while it shows less than whole.
    float opacity = 1;
    bool fadingOut = false;
    bool headMeasured = false;
    int headIndex = -1;       ///< Of `headBone` among the figure's bones.
    Vec3 headInMesh{};        ///< The middle of the head, in the figure's mesh.
    float headRadius = 0.25f; ///< Of a ball that covers as much of the picture as the head does, on average.
    std::vector<std::uint32_t> headTriangles; ///< The first index of each of the head's triangles in the mesh.
    std::vector<std::uint32_t> headVertices;  ///< Each vertex of those once.
    /// Where each of those lies on the grid through the picture, in the frame last measured.
    mutable std::vector<std::optional<Vec2>> headOnGrid;
    float sidestep = 0; ///< Metres to the right of where the camera has put itself.
    Vec3 shown{};       ///< Where the lens stood in the last frame, from the head, in the view's own axes.
    Vec3 wanted{};      ///< Where it is sliding to, likewise.
    bool hasShown = false;
    bool sliding = false;
};

} // namespace pantry
