#pragma once

#include "engine/render/Mesh.h"

#include <map>

namespace pantry::gl {

/// Something worked out from each mesh, kept for as long as the mesh is. `T` is constructed from the mesh and
/// whatever else is given.
template <class T>
class MeshCache {
public:
    template <class... Extra>
    T& get(const MeshPtr& mesh, const Extra&... extra) {
        return entries.try_emplace(mesh, *mesh, extra...).first->second;
    }
    T& operator[](const MeshPtr& mesh) { return get(mesh); }

    void dropUnused() {
        std::erase_if(entries, [](const auto& entry) { return entry.first.expired(); });
    }

private:
    std::map<std::weak_ptr<const Mesh>, T, std::owner_less<>> entries;
};

} // namespace pantry::gl
