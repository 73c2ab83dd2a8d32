#pragma once

#include "engine/render/Picture.h"

#include <string_view>

namespace pantry {

/// What many views share, so that one change regrades them all. Its textures come from `Picture::grading`.
class Material {
public:
    PicturePtr mainTexture;

    /// Each knows one name, and throws on any other: "_EmissionMap", "_EmissionColor" and "_EMISSION".
    void setTexture(std::string_view property, PicturePtr texture);
    void setColor(std::string_view property, Color color);
    void enableKeyword(std::string_view keyword);

    /// Multiplies what is outdoors.
    Color tint() const;
    /// The colour of glowing vertices; its alpha is how far they take it.
    Color emission() const;

private:
    PicturePtr emissionMap;
    Color emissionColor = colors::white;
    bool emits = false;
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace pantry
