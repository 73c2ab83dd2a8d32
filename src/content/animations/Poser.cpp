/*
 * Poses a skeleton by writing each bone's place relative to its parent, while callers give hands
 * and feet goals in the model's space. `placeOf` converts from local to model space and
 * `setModelRotation` converts back; `bendLimb` uses both to solve a two-bone arm or leg. Because a
 * limb is solved from where its root is at that moment, turning the trunk afterwards carries the
 * hand or foot off its goal.
 */
#include "content/animations/Poser.h"

#include "engine/animation/Limb.h"

namespace pantry {

using namespace skeleton;

// Multiplies on the right, so the turn is about the bone's own axes and adds to earlier ones.
void Poser::turn(Bone bone, float x, float y, float z) {
    bones[bone].rotation *= euler(x, y, z);
}

Pose Poser::placeOf(Bone bone) const {
    Pose place = bones[bone];
    for (int above = joints[bone].parent; above >= 0; above = joints[above].parent)
        place = {bones[above].position + bones[above].rotation * place.position,
                 bones[above].rotation * place.rotation};
    return place;
}

// Takes the parent's turn out of the wanted one; for unit quaternions the conjugate is the
// inverse. The bone must have a parent, already in its final pose.
void Poser::setModelRotation(Bone bone, Quat rotation) {
    bones[bone].rotation = glm::conjugate(placeOf(Bone(joints[bone].parent)).rotation) * rotation;
}

/// `jointFacing` is 1 for a joint that points forwards when it bends, a knee, and -1 for an elbow.
void Poser::bendLimb(Bone upper, Vec3 goal, Vec3 bend, float jointFacing) {
    // Relies on the upper bone, the lower bone and the hand or foot being consecutive in `Bone`.
    const Bone lower = Bone(upper + 1);
    const Vec3 start = placeOf(upper).position;
    const Vec3 joint = middleJoint(start, goal, -restOffset(lower).y, -restOffset(Bone(upper + 2)).y, bend);
    // The axis both bones turn about, at right angles to the limb's plane. `bend` must not run
    // along the limb, or there is no such axis. The sign keeps it pointing to the same side for
    // knees and elbows.
    const Vec3 hinge = normalizedOrZero(glm::cross(start - goal, bend)) * jointFacing;

    const auto hanging = [&](Vec3 from, Vec3 to) {
        const Vec3 up = normalizedOrZero(from - to);
        return glm::quat_cast(glm::mat3(hinge, up, glm::cross(hinge, up)));
    };
    const Quat upperRotation = hanging(start, joint);
    setModelRotation(upper, upperRotation);
    bones[lower].rotation = glm::conjugate(upperRotation) * hanging(joint, goal);
}

void Poser::placeFoot(Side side, Vec3 ankle, float pitch, float toeOut) {
    bendLimb(onSide(side, LeftThigh), ankle, {float(side) * toeOut / 60, 0.1f, 1}, 1);
    // Comes after the leg is bent, so that the foot keeps its own pitch whatever the shin does.
    setModelRotation(onSide(side, LeftFoot), euler(pitch, float(side) * toeOut, 0));
}

void Poser::stand(float halfWidth) {
    for (Side side : bothSides)
        placeFoot(side, {float(side) * halfWidth, ankleHeight, 0}, 0, 10);
}

void Poser::swingArm(Side side, float forwards, float outwards, float elbow) {
    // Assigns instead of adding, so earlier turns of these two bones are lost. The angles are
    // relative to the trunk, and the arm follows it.
    bones[onSide(side, LeftUpperArm)].rotation = euler(-forwards, 0, float(side) * outwards);
    bones[onSide(side, LeftForearm)].rotation = turnAbout(worldRight, -elbow);
}

void Poser::reach(Side side, Vec3 wrist, Vec3 elbow) {
    bendLimb(onSide(side, LeftUpperArm), wrist, {elbow.x * float(side), elbow.y, elbow.z}, -1);
}

void Poser::levelGrip(Side side) {
    setModelRotation(onSide(side, LeftHand), turnAbout(worldRight, -90));
}

// Offsets are added to the face, so call it once for each pose. A smile of 0.5 leaves the mouth
// corners at rest; 1 lifts them by 0.011 and -1 lowers them by 0.033.
void Poser::express(const Expression& expression) {
    // The features slide over a round head, so what moves down also moves back. A scowl opens upwards.
    const Vec3 corners = Vec3(0, 0.022f, 0.004f) * (expression.smile - 0.5f);
    const Vec3 opening = expression.smile >= 0 ? Vec3(0, -0.058f, -0.002f) : Vec3(0, 0.05f, 0.022f);
    bones[MouthCorners].position += corners;
    bones[Jaw].position += corners + opening * expression.open;
    bones[Eyelids].position.y -= 0.056f * expression.squint;
    for (Side side : bothSides) {
        Pose& brow = bones[onSide(side, LeftBrow)];
        brow.position += Vec3(0, -0.014f, 0.005f) * expression.frown;
        brow.rotation = turnAbout(worldForward, float(side) * expression.frown * (expression.frown > 0 ? 32 : 8));
    }
}

} // namespace pantry
