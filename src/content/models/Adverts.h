#pragma once

#include "engine/render/Picture.h"

#include <array>

namespace pantry {

/// One of the invented products that the house ads are for.
struct Advert {
    std::string brand;
    std::string product;
    std::string slogan;
    std::array<std::string, 3> boasts;
    Color ground; ///< Behind it all; white words must read on it.
    Color accent;
    PicturePtr picture;
};

/// They come round in turn, so any number will do.
const Advert& advertNumber(int number);

/// White rays that fade outwards, to turn behind a product.
PicturePtr sunburst();

} // namespace pantry
