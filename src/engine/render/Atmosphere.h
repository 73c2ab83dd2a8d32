#pragma once

#include "engine/core/Listed.h"
#include "engine/core/Service.h"
#include "engine/render/Material.h"

namespace pantry {

/// The light of the outdoors, shining along its object's +z. A scene runs one at a time: the sun, or the moon.
class Sun : public Listed<Sun> {
public:
    enum class Shadows { None, Soft };

    Color color{0.42f, 0.37f, 0.27f, 1};       ///< Added on a face turned straight to it.
    Color skyLight{0.72f, 0.75f, 0.82f, 1};    ///< On a face turned up, sunlit or not.
    Color groundLight{0.66f, 0.61f, 0.60f, 1}; ///< On a face turned down.
    /// A scene shows shadows while any of its suns has them on, so that the choice holds for the moon too.
    Shadows shadows = Shadows::None;

    void onCreate() override;
    static bool anyCastsShadows();

private:
    static inline std::vector<Ref<Sun>> all;
};

/// A box around its object, square to the world, in which everything is evenly lit by day and night.
/// Give it the room's inner size; its light ends within a wall 0.2 m thick. The two nearest the camera count.
class LitRoom : public Listed<LitRoom> {
public:
    explicit LitRoom(Vec3 size = Vec3(1)) : size(size) {}

    Vec3 size;
};

struct Sky {
    Color zenith = rgb(0x3F9BEA);
    Color horizon = rgb(0xD3ECF7); ///< Also the colour of haze and fog.
    Color clouds = rgb(0xFFFFFF);  ///< Alpha 0 for none.
    float stars = 0;               ///< Brightness, from 0 to 1.
    Color disc = rgb(0xFFF6D8);    ///< The sun or moon, where the light comes from. Alpha 0 for none.
};

enum class Quality { Low, Medium, High };

/// The look of the whole scene. It outlives scene loads, so each scene sets what it needs.
class Atmosphere : public Service<Atmosphere> {
public:
    Sky sky;
    /// Without fog there is still a far haze, which hides the end of the world.
    bool fog = false;
    float fogStart = 15;
    float fogEnd = 130;
    /// Of every view that names no other.
    MaterialPtr material = std::make_shared<Material>();
    Quality quality = Quality::Medium;
};

inline Atmosphere& atmosphere() {
    return Atmosphere::current();
}

} // namespace pantry
