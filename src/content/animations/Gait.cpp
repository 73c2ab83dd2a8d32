/*
 * Computes walking and running poses directly from the numbers of a `Gait`. `pose` turns time into
 * a phase, moves the hips, trunk and head by sines of it, then places each foot by `planted` or
 * `swinging`. These two agree at push-off and landing, so the foot does not jump between them.
 */
#include "content/animations/Gait.h"

namespace pantry {
namespace {

using namespace skeleton;

constexpr float heelBehind = 0.06f;
constexpr float toeAhead = 0.12f;

struct Foot {
    Vec3 ankle;
    float pitch;
};

/// A foot on the ground, from landing on the heel (0) to pushing off the toes (1).
Foot planted(const Gait& gait, float share) {
    const float sweep = gait.speed * gait.cycle * gait.groundShare;
    // Linear in `share`, which keeps the foot from sliding. For `walk` the sweep is about 0.71 m,
    // from 0.31 ahead to 0.40 behind, before the small shift for the lean.
    const float ahead = sweep * (0.44f - share) - gait.lean * 0.002f;
    const float pitch =
        gait.roll * (glm::smoothstep(0.5f, 1.1f, share) - 0.4f * (1 - glm::smoothstep(0.0f, 0.25f, share)));
    // The foot rolls about its toes or its heel, which stays put on the ground. At zero pitch the
    // pivot cancels out, so changing from one to the other causes no jump.
    const float pivot = pitch > 0 ? toeAhead : -heelBehind;
    return {Vec3(0, 0, ahead + pivot) + turnAbout(worldRight, pitch) * Vec3(0, ankleHeight, -pivot), pitch};
}

Foot swinging(const Gait& gait, float share) {
    const Foot from = planted(gait, 1);
    const Foot to = planted(gait, 0);
    // The foot trails on behind at first, and reaches a little too far before it lands.
    const float way = glm::smoothstep(0.0f, 1.0f, share) - gait.footLift * 0.55f * std::sin(2 * pi * share);
    const float lift = gait.footLift * std::sin(pi * std::pow(share, 0.75f));
    const float dangle = gait.footLift * 130 * std::sin(pi * share) * (1 - share);
    return {glm::mix(from.ankle, to.ankle, way) + worldUp * lift, blend(from.pitch, to.pitch, way) + dangle};
}

} // namespace

void Gait::pose(Poser& body, float time) const {
    const float phase = time / cycle;
    const float stride = std::sin(2 * pi * phase); // 1 with the right leg in front
    const float sway = std::cos(2 * pi * phase);   // 1 over the left foot
    const float bounce = std::cos(4 * pi * phase);

    body.shiftHips({-0.012f * sway, bob * bounce - crouch, 0});
    body.turn(Hips, lean * 0.5f, -armSwing * 0.16f * stride, -1.5f * sway);
    body.turn(Chest, lean * 0.5f, armSwing * 0.34f * stride, 2.5f * sway);
    body.turn(Head, -lean * 0.75f - 1.2f * bounce, -armSwing * 0.15f * stride, -sway);

    for (Side side : bothSides) {
        // At time 0 the left foot is halfway through its time on the ground, and the right is half
        // a cycle on. For `walk` that is 0.26 and 0.76, the latter halfway through its swing.
        const float sinceLanding = glm::fract(phase + groundShare / 2 + (side == Left ? 0 : 0.5f));
        const Foot foot = sinceLanding < groundShare
                              ? planted(*this, sinceLanding / groundShare)
                              : swinging(*this, (sinceLanding - groundShare) / (1 - groundShare));
        body.placeFoot(side, foot.ankle + worldRight * float(side) * 0.088f, foot.pitch, 3);

        // Each arm swings against the leg on its own side.
        const float forwards = float(-side) * stride;
        body.swingArm(side, armSwing * forwards - elbow * 0.15f, 11, elbow + 12 * forwards);
    }
}

Clip Gait::clip(std::string name) const {
    // The gait is copied, so the clip does not depend on the original staying alive.
    const auto posing = [gait = *this](float time, Posture bones) {
        Poser body(bones);
        gait.pose(body, time);
    };
    return {.name = std::move(name), .length = cycle, .pose = posing, .travel = speed};
}

} // namespace pantry
