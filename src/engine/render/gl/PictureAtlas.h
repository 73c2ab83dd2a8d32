#pragma once

#include "engine/render/gl/Gl.h"

#include <map>

namespace pantry::gl {

/// The pictures on show, packed in rows into one texture.
class PictureAtlas {
public:
    PictureAtlas() { startOver(1024); }

    /// Makes sure that every picture of an overlay is in the texture.
    void admit(const Overlay& overlay);
    /// Left, top, right and bottom, from 0 to 1. All 0 for one that is too large to fit.
    Vec4 placeOf(const PicturePtr& picture) const;

    Texture texture;

private:
    bool addAll(const Overlay& overlay);
    bool add(const PicturePtr& picture);
    void startOver(int newSide);

    int side = 0;
    glm::ivec2 cursor{};
    int rowHeight = 0;
    std::map<PicturePtr, Vec4> places;
};

} // namespace pantry::gl
