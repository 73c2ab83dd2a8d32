#pragma once

#include "content/models/Skeleton.h"
#include "engine/animation/Clip.h"

namespace pantry {

struct Expression {
    float smile = 0.5f; ///< From -1, a scowl, to 1.
    float open = 0;     ///< The mouth, from 0 to 1.
    float frown = 0;    ///< The brows: 1 is cross, -1 raised.
    float squint = 0;   ///< At 1 the eyes are shut.
};

/// The vocabulary that people's clips are written in. Places are in the model's space. Pose the trunk before the limbs.
class Poser {
public:
    using Bone = skeleton::Bone;
    using Side = skeleton::Side;

    explicit Poser(Posture bones) : bones(bones) {}

    void shiftHips(Vec3 offset) { bones[skeleton::Hips].position += offset; }
    /// Adds to a bone's turn: x bows, y turns right, z leans left.
    void turn(Bone bone, float x, float y = 0, float z = 0);
    Pose placeOf(Bone bone) const;

    /// Bends a leg to put its ankle at a place. A positive pitch lifts the heel.
    void placeFoot(Side side, Vec3 ankle, float pitch = 0, float toeOut = 6);
    /// Both feet flat on the ground, this far to each side.
    void stand(float halfWidth = 0.11f);

    /// Degrees forwards and outwards at the shoulder, and of bend at the elbow.
    void swingArm(Side side, float forwards, float outwards, float elbow);
    /// Bends an arm to put its wrist at a place. The elbow points along `elbow`, whose x is taken as outwards.
    void reach(Side side, Vec3 wrist, Vec3 elbow = {0.5f, -0.6f, -0.6f});
    /// Points the fingers forwards, thumb up, so that the hand's grip is upright.
    void levelGrip(Side side);

    void express(const Expression& expression);

private:
    void bendLimb(Bone upper, Vec3 goal, Vec3 bend, float jointFacing);
    void setModelRotation(Bone bone, Quat rotation);

    Posture bones;
};

} // namespace pantry
