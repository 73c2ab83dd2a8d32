#pragma once

#include "content/models/Palette.h"
#include "content/models/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/Mesh.h"

#include <span>
#include <string_view>

namespace pantry {

class Object;

enum class Hair { Bald, Short, Quiff, Curls, Bob, Long, Ponytail, Bun, Bunches };
enum class Hat { None, Cap, Beanie, SunHat, FlatCap, Chef };
enum class Whiskers { None, Moustache, Beard };
enum class Top { Shirt, Stripes, Jacket, Hoodie };
enum class Bottom { Trousers, Shorts, Skirt };

/// Everything that tells one person from another.
struct Look {
    std::string_view name; ///< Unique: people of one name share a mesh.
    bool female = false;
    Color skin = palette::skins[0];
    Hair hair = Hair::Short;
    Color hairColor = palette::hairs[1];
    Whiskers whiskers = Whiskers::None;
    bool glasses = false;
    Hat hat = Hat::None;
    Color hatColor = palette::red;
    Top top = Top::Shirt;
    Color topColor = palette::blue;
    Color trimColor = palette::white; ///< Collar, stripes, or the shirt under a jacket.
    bool longSleeves = false;
    Bottom bottom = Bottom::Trousers;
    Color bottomColor = palette::navy;
    Color shoeColor = palette::darkWood;
    Color apron = colors::clear;       ///< None while clear.
    Color neckerchief = colors::clear; ///< Likewise.
    float girth = 1;                   ///< From 0.9 (slight) to 1.3 (stout).
};

namespace cast {
/// By the selected-character index: 0 a man, 1 a woman, 2 the chef. First person, 3, is the man again.
const Look& player(int index);
std::span<const Look> shoppers();
std::span<const Look> recipients();
} // namespace cast

/// Makes `model` a person 1.75 m tall: gives it the bones ("rig:Hips" is its direct child), a `SkinnedMeshView` and,
/// unless told not to, a blob shadow. To move them, add an `Animator` there or above.
void buildPerson(Object& model, const Look& look, bool withShadow = true);
/// The same with nothing but the arms drawn, for a first-person view.
void buildArms(Object& model, const Look& look);
/// The bones alone, returned in `skeleton::Bone` order as a `SkinnedMeshView` binds them.
std::vector<Ref<Object>> buildSkeleton(Object& model);

/// The mesh at rest. For a portrait, frame it with `portraitFrame`.
MeshPtr personMesh(const Look& look);
inline constexpr Bounds portraitFrame{{-0.27f, 1.22f, -0.2f}, {0.27f, 1.9f, 0.2f}};

/// A bone of the person at or below an object.
Object& boneOf(Object& person, skeleton::Bone bone);
/// Adds a child in the middle of a palm. While an animation carries or offers something in that hand, the child is
/// upright and faces the way the person does: hang a basket or bag below it by its handle, lay a card ahead of it.
Object& addGrip(Object& person, skeleton::Side side, std::string name);

} // namespace pantry
