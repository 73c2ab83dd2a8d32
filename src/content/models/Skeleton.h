#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

/// The bones that every person shares. At rest they stand on the origin facing +z (their left is -x) with straight
/// legs and hanging arms, and no bone is turned: so a positive x turn swings a limb back, or bows the spine.
namespace pantry::skeleton {

// clang-format off
enum Bone {
    Hips, Spine, Chest, Head,
    LeftUpperArm, LeftForearm, LeftHand, RightUpperArm, RightForearm, RightHand,
    LeftThigh, LeftShin, LeftFoot, RightThigh, RightShin, RightFoot,
    LeftBrow, RightBrow, Eyelids, MouthCorners, Jaw,
    BoneCount
};
// clang-format on

/// As a number, the sign of x on that side.
enum Side { Left = -1, Right = 1 };
inline constexpr Side bothSides[] = {Left, Right};

/// A left bone, or its twin on the right.
constexpr Bone onSide(Side side, Bone left) {
    return side == Left ? left : Bone(left + (left == LeftBrow ? 1 : 3));
}

struct Joint {
    const char* name;
    int parent;
    Vec3 position; ///< At rest, in the model's space.
};

inline constexpr Joint joints[BoneCount] = {
    {"rig:Hips", -1, {0, 0.86f, 0}},
    {"rig:Spine", Hips, {0, 0.95f, 0}},
    {"rig:Chest", Spine, {0, 1.11f, 0}},
    {"rig:Head", Chest, {0, 1.36f, 0}},
    {"rig:LeftUpperArm", Chest, {-0.205f, 1.25f, 0}},
    {"rig:LeftForearm", LeftUpperArm, {-0.205f, 0.99f, 0}},
    {"rig:LeftHand", LeftForearm, {-0.205f, 0.75f, 0}},
    {"rig:RightUpperArm", Chest, {0.205f, 1.25f, 0}},
    {"rig:RightForearm", RightUpperArm, {0.205f, 0.99f, 0}},
    {"rig:RightHand", RightForearm, {0.205f, 0.75f, 0}},
    {"rig:LeftThigh", Hips, {-0.09f, 0.82f, 0}},
    {"rig:LeftShin", LeftThigh, {-0.09f, 0.45f, 0}},
    {"rig:LeftFoot", LeftShin, {-0.09f, 0.09f, 0}},
    {"rig:RightThigh", Hips, {0.09f, 0.82f, 0}},
    {"rig:RightShin", RightThigh, {0.09f, 0.45f, 0}},
    {"rig:RightFoot", RightShin, {0.09f, 0.09f, 0}},
    {"rig:LeftBrow", Head, {-0.075f, 1.615f, 0.17f}},
    {"rig:RightBrow", Head, {0.075f, 1.615f, 0.17f}},
    {"rig:Eyelids", Head, {0, 1.58f, 0.17f}},
    {"rig:MouthCorners", Head, {0, 1.45f, 0.16f}},
    {"rig:Jaw", Head, {0, 1.43f, 0.16f}},
};

inline constexpr float ankleHeight = joints[LeftFoot].position.y;
/// From the wrist to the middle of the palm, in a hand bone's space. The palms face the body.
inline constexpr Vec3 palm{0, -0.06f, 0};

/// A bone's rest position relative to its parent.
constexpr Vec3 restOffset(Bone bone) {
    return joints[bone].position - (bone == Hips ? Vec3(0) : joints[joints[bone].parent].position);
}

/// For `AnimationSet::bones`; a `Bone` is then an index into a posture.
inline std::vector<std::string> boneNames() {
    std::vector<std::string> names;
    for (const Joint& joint : joints)
        names.emplace_back(joint.name);
    return names;
}

} // namespace pantry::skeleton
