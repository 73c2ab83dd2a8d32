/*
 * Reads two colours out of small textures: the tint from the first pixel of the main one, the glow
 * from the end of the top row of the emission map. These are the places where `Picture::grading`
 * puts them.
 */
#include "engine/render/Material.h"

namespace pantry {
namespace {

void require(std::string_view name, std::string_view known) {
    if (name != known)
        throw std::invalid_argument(fmt::format("a material has no \"{}\"", name));
}

} // namespace

void Material::setTexture(std::string_view property, PicturePtr texture) {
    require(property, "_EmissionMap");
    emissionMap = std::move(texture);
}

void Material::setColor(std::string_view property, Color color) {
    require(property, "_EmissionColor");
    emissionColor = color;
}

void Material::enableKeyword(std::string_view keyword) {
    require(keyword, "_EMISSION");
    emits = true;
}

Color Material::tint() const {
    return mainTexture ? mainTexture->pixels().at(0, 0) : colors::white;
}

Color Material::emission() const {
    // Both the keyword and a map are needed; a colour alone gives no glow.
    if (!emits || !emissionMap)
        return colors::clear;
    const Pixels& map = emissionMap->pixels();
    // Alpha is multiplied too, so the emission colour can also weaken the effect.
    return map.at(map.width - 1, 0) * emissionColor;
}

} // namespace pantry
