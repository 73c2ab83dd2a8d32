#pragma once

#include "engine/render/Picture.h"
#include "game/state/ShopItem.h"

namespace pantry::models {

/// One unit of a product, at most `productSize`, standing on its origin with its label towards -z.
MeshPtr product(ShopItem kind);
PicturePtr productPicture(ShopItem kind);

inline constexpr Vec3 productSize{0.29f, 0.35f, 0.29f};

} // namespace pantry::models
