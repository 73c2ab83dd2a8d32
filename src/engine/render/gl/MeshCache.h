#pragma once

#include "engine/render/Mesh.h"

#include <map>

namespace pantry::gl {

/// Something worked out from each mesh, kept for as long as the mesh is. `T` is constructed from the mesh.
template <class T>
class MeshCache {
public:
    T& operator[](const MeshPtr& mesh) { return entries.try_emplace(mesh, *mesh).first->second; }

    void dropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Mesh>, T, std::owner_less<>> entries;
};

} // namespace pantry::gl
