#pragma once

#include "engine/render/Picture.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Widget.h"

namespace pantry {

/// Shows a picture, or else an icon, or else a rounded card, in `color`.
class Image final : public Graphic {
public:
    /// Pictures and icons keep their proportions.
    PicturePtr picture;
    Icon icon = Icon::None;

    /// Of the card's corners; anything above half the shorter side gives a pill or a disc.
    float radius = 0;
    /// The share of the card's width that is drawn, from the left.
    float fillAmount = 1;
    /// The height of the darker edge under the card that makes it look thick.
    float lip = 0;
    /// Brightens the card towards its top, from 0 to 1.
    float sheen = 0;
    /// A line inside the card's edge, or round the icon.
    float border = 0;
    Color borderColor = colors::white;
    /// How far a soft shadow spreads round the card.
    float shadow = 0;
    /// Draws no card while there is neither picture nor icon.
    bool pictureOnly = false;

    void paint(Painter& painter, Vec2 size) const override;
};

} // namespace pantry
