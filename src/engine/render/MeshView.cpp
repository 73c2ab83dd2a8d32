/*
 * Stores where each bone stood relative to the mesh at binding; every bone must exist, as each is
 * dereferenced.
 */
#include "engine/render/MeshView.h"

#include "engine/core/Object.h"

namespace pantry {

void SkinnedMeshView::bind(std::vector<Ref<Object>> skeleton) {
    bones = std::move(skeleton);
    meshToBone.clear();
    for (const Ref<Object>& bone : bones)
        meshToBone.push_back(glm::inverse(bone->matrix()) * object().matrix());
}

} // namespace pantry
