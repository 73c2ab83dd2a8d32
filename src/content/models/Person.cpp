/*
 * Turns a look into a mesh, a tree of bone objects and a skinned view that binds the two. Whole
 * people share cached meshes, while a pair of arms is built afresh on each call. `boneOf` and
 * `addGrip` find bones by name, so the skeleton must have been built first.
 */
#include "content/models/Person.h"

#include "content/models/PersonParts.h"
#include "engine/core/Object.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

using namespace skeleton;

void dress(Object& model, MeshPtr mesh) {
    auto bones = buildSkeleton(model);
    auto& view = model.add<SkinnedMeshView>();
    view.mesh = std::move(mesh);
    view.bind(std::move(bones));
}

} // namespace

MeshPtr personMesh(const Look& look) {
    static std::map<std::string, MeshPtr> made;
    // A new name inserts a null pointer, which marks the mesh as still to be built. The name alone
    // is the key, so other differences between looks don't lead to a second mesh.
    MeshPtr& mesh = made[std::string(look.name)];
    if (!mesh) {
        ModelBuilder model;
        person::addBody(model, look);
        person::addArms(model, look);
        person::addHead(model, look);
        mesh = model.build();
    }
    return mesh;
}

std::vector<Ref<Object>> buildSkeleton(Object& model) {
    std::vector<Ref<Object>> bones;
    bones.reserve(BoneCount);
    for (int bone = 0; bone < BoneCount; ++bone) {
        // The parent is read from the bones made so far, so `joints` must list each parent before
        // its children, with the hips first.
        Object& parent = bone == Hips ? model : *bones[joints[bone].parent];
        bones.emplace_back(parent.addChild(joints[bone].name, restOffset(Bone(bone))));
    }
    return bones;
}

void buildPerson(Object& model, const Look& look, bool withShadow) {
    dress(model, personMesh(look));
    if (withShadow)
        model.add<BlobShadow>(0.42f);
}

void buildArms(Object& model, const Look& look) {
    ModelBuilder arms;
    person::addArms(arms, look);
    dress(model, arms.build());
}

Object& boneOf(Object& person, Bone bone) {
    if (Object* found = person.findBelow(joints[bone].name))
        return *found;
    throw std::invalid_argument(fmt::format("{} has no {}", person.name, joints[bone].name));
}

Object& addGrip(Object& person, Side side, std::string name) {
    return boneOf(person, onSide(side, LeftHand)).addChild(std::move(name), palm, euler(90, 0, 0));
}

} // namespace pantry
