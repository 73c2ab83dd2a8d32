#pragma once

#include "engine/render/MeshView.h"
#include "game/shop/OutlineHandler.h"

namespace pantry {

/// Gives an object the tag that the look ray knows it by, and an outline round the meshes at and below `outlined`.
inline void makeLookTarget(Object& target, std::string tag, Object& outlined) {
    target.tag = std::move(tag);
    target.add<OutlineHandler>().Object = {outlined.add<Outline>()};
}

} // namespace pantry
