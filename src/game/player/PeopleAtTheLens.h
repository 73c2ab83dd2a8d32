#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <vector>

namespace pantry {

class SkinnedMeshView;

/// Fades other people out of a camera's picture where they would fill much of it, or stand where they hide what it
/// looks at, and back in once they are past: each whole, with their shadow, and with whatever they hold, carry or
/// have over their head, so that a basket never floats with nobody holding it, nor a shadow walks with no body.
class PeopleAtTheLens {
public:
    /// Of the screen, covered by a person's body, limbs and head: up to `shareShown` they show whole, and from
    /// `shareGone` on not at all; in between they are partly see-through, the more the larger.
    float shareShown = 0.05f;
    float shareGone = 0.09f;
    /// Past `shareGone`, however far a fade has fallen behind, as when a view swings onto someone: they show less
    /// the more they cover, and nothing from `shareCut` on.
    float shareCut = 0.11f;
    /// Seconds, at the least, in which a person fades out, and in which they come back. Out is quick, so that they
    /// are gone by the time they would fill the picture; back is slow enough not to be seen to blink.
    float fadeOutTime = 0.08f;
    float fadeInTime = 0.35f;

    /// Metres from the lens to the middle of someone's body or limbs, within which they are gone wherever they stand,
    /// in the picture or just beside it, and beyond which nearness alone leaves them whole: the lens would look into
    /// their head, or fill a corner of the picture with it.
    float tooNear = 1.1f;
    float nearEnough = 1.3f;

    /// How much of someone should show this frame, from 0 to 1, given how much of the screen they would cover.
    float opacityFor(float share) const;
    /// The same for someone seen from a lens with a camera on it, by how much of the screen they cover and how near
    /// they come.
    float opacityFor(const SkinnedMeshView& person, const Object& lens) const;
    /// Whether someone would already fill so much of the picture, or stand so near the lens, that a fade would show
    /// them doing it: the lens has come to them at a bound, and they go at once.
    bool isFarTooNear(const SkinnedMeshView& person, const Object& lens) const;
    /// The most that someone may show in this frame from a lens with a camera on it, whatever a fade has reached:
    /// less the further they cover more than `shareGone`.
    float mostShownFor(const SkinnedMeshView& person, const Object& lens) const;
    /// Asks for someone to show this much in this frame, at most: whoever is asked for nothing in a frame comes back.
    /// Asked `atOnce`, they show no more than that from this frame on, as when the lens has been thrown against them;
    /// and never more than `atMost` from this frame on, wherever their fade has come.
    void want(SkinnedMeshView& person, float opacity, bool atOnce = false, float atMost = 1);
    /// Once a frame, after every `want`: each person fades toward what was asked for them, at the pace above.
    void apply();
    /// Everyone back whole at once, as when the camera is put away.
    void showAll();

    /// How many show less than whole just now.
    std::size_t fadedCount() const { return faded.size(); }

    /// The share of the screen that someone covers from a lens with that camera on it, as counted on a grid of rays
    /// through the picture. Near the edge a body is stretched across the picture, and one behind the lens covers
    /// nothing.
    static float shareOf(const SkinnedMeshView& person, const Object& lens);
    /// The share of the picture through `lens`, on a grid of rays `across` by `down` in the lens's own space, that
    /// `meets` says meet something.
    static float shareOfPicture(const Object& lens, int across, int down, const std::function<bool(Vec3)>& meets);
    /// How near the lens comes to the middle of someone's body, limbs or head.
    static float nearnessOf(const SkinnedMeshView& person, Vec3 lens);
    /// The object that holds the whole of someone: the one that moves them, with what they hold and wear below it.
    static Object& wholeOf(const SkinnedMeshView& person);

private:
    /// A drawn part of someone, as it was before they began to fade.
    struct Part {
        Ref<Component> part;
        Color tint;
        bool seeThrough = false;
        float strength = 0;
    };
    struct Faded {
        Ref<SkinnedMeshView> person;
        Ref<Object> whole;
        std::vector<Part> parts;
        float opacity = 1;
        float wanted = 1;
        float atMost = 1;
        bool asked = false;
        bool atOnce = false;
    };
    static void show(Faded& person);

    std::vector<Faded> faded;
};

} // namespace pantry
