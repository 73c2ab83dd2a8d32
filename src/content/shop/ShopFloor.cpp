/*
 * Furnishes the shop floor and ties its pieces to the manager and the registry. The bin and the
 * door sign follow one pattern: a still body with colliders, a moving child that the animation
 * finds by name, and a game component that is given the animator. The door sign is also watched
 * from the objective card, which fades whenever the two overlap on the screen. Parcels are not
 * placed here: the manager only gets their templates and the points where they are to appear.
 */
#include "content/shop/ShopFloor.h"

#include "content/models/ShopProps.h"
#include "content/scenes/Gameplay.h"
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "content/shop/Goods.h"
#include "content/shop/LookTarget.h"
#include "content/shop/Shelves.h"
#include "content/shop/Station.h"
#include "content/tuning/Catalogue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Tween.h"
#include "engine/core/Watchers.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

namespace pantry {

namespace {

// Open holds the lid at 80 degrees from its first moment, so the swing itself comes from the blend
// between the two clips, 0.45 s on the way down. The rotation is simply assigned, which works
// because the lid rests unturned.
AnimationSetPtr lidMoves() {
    auto set = std::make_shared<AnimationSet>();
    set->bones = {"Lid"};
    set->add({.name = "Close", .loops = false});
    set->add({.name = "Open", .loops = false, .pose = [](float, Posture lid) { lid[0].rotation = euler(80, 0, 0); }});
    set->transitions = {{"Close", "Open", whenBool("Open")}, {"Open", "Close", whenBool("Open", false), 0.45f}};
    return set;
}

void addBin() {
    using models::binSize;
    Object& bin = world().add("Bin", shopPlan::bin.pose());
    bin.add<MeshView>(models::binBody());
    bin.add<BlobShadow>(0.52f);
    // The lid's origin is its hinge, on the rim's edge at plus z, so that a turn about x lifts the
    // opposite edge. The child's name must stay the same as the bone in lidMoves.
    bin.addChild("Lid", {0, binSize.y - 0.06f, binSize.z / 2}).add<MeshView>(models::binLid());
    bin.add<BoxCollider>(binSize, Vec3(0, binSize.y / 2, 0));
    // The air above it counts too, so that it can be aimed at over a carried box.
    bin.add<BoxCollider>(Vec3(binSize.x, 0.5f, binSize.z), Vec3(0, binSize.y + 0.25f, 0)).isTrigger = true;
    makeLookTarget(bin, "Dustbin", bin);

    auto& dustbin = bin.add<Dustbin>();
    dustbin.animator = bin.add<Animator>(lidMoves());
    dustbin.Pos = bin.addChild("Mouth", {0, binSize.y - 0.08f, 0});
}

/// Half a turn. The faces are swapped at 0.2 s, when the board is edge on.
AnimationSetPtr signMoves() {
    auto set = std::make_shared<AnimationSet>();
    set->bones = {"Board"};
    set->add({.name = "Still", .loops = false});
    set->add({.name = "OpenShop",
              .length = 0.4f,
              .loops = false,
              .pose =
                  [](float time, Posture board) {
                      // An absolute angle, so each playing starts from 0 again. After 0.4 s the
                      // clamp holds the board at 180.
                      board[0].rotation = euler(0, 180 * eased(Ease::InOut, clamp01(time / 0.4f)), 0);
                  }})
        .fade = 0;
    return set;
}

ShopOpenClose& addDoorSign() {
    using models::signBoardHeight;
    Object& stand = world().add("DoorSign", shopPlan::doorSign.pose());
    stand.add<MeshView>(models::signStand());
    stand.add<BlobShadow>(0.32f);
    // The capsule stands for the post, the box for the board. The box is larger than the board,
    // which makes it easier to aim at. It should stay the stand's only BoxCollider, because
    // letTheSignShowThrough fetches it by type to find the board.
    stand.add<CapsuleCollider>(0.2f, signBoardHeight, Vec3(0, signBoardHeight / 2, 0));
    stand.add<BoxCollider>(models::signBoardSize + Vec3(0.1f, 0.3f, 0.2f), Vec3(0, signBoardHeight, 0));
    Object& board = stand.addChild("Board", {0, signBoardHeight, 0});
    makeLookTarget(stand, "ShopOpen", board);

    auto& sign = stand.add<ShopOpenClose>();
    sign.animator = stand.add<Animator>(signMoves());
    // Both faces hang under the board and so turn with it. The shop starts with the Close face
    // showing.
    sign.Open = board.addChild("Open");
    sign.Open->add<MeshView>(models::signBoard(true));
    sign.Open->hide();
    sign.Close = board.addChild("Close");
    sign.Close->add<MeshView>(models::signBoard(false));
    return sign;
}

/// Where the sign stands on the screen, in interface units; nothing while any of it is behind the eye.
std::optional<Rect> onScreen(const Extent& box) {
    const Camera* eye = Camera::main();
    if (!eye)
        return {};
    // Starts inside out, so that the first corner sets both ends. It has to be lowest() and not
    // min(), which for a float is the smallest positive number.
    Rect area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick low or high for x, y and z: corner 5 is binary 101, so
        // high x, low y and high z.
        const Vec3 point{corner & 1 ? box.high.x : box.low.x, corner & 2 ? box.high.y : box.low.y,
                         corner & 4 ? box.high.z : box.low.z};
        const std::optional<Vec2> pixel = eye->toScreen(point);
        if (!pixel)
            return {};
        // The camera answers in pixels, the card is laid out in interface units. At 2 pixels to
        // the unit, pixel 300 becomes 150.
        area = {glm::min(area.min, *pixel / interface().pixelsPerUnit()),
                glm::max(area.max, *pixel / interface().pixelsPerUnit())};
    }
    return area;
}

/// The objective card lies in the top left of the view, where the sign comes to stand as the player walks up to the
/// door: it is told to open the shop, so the card lets the sign show through.
void letTheSignShowThrough(const Object& sign, Object& objective) {
    // The collider and the card are held by plain reference, so the sign must last as long as this
    // watcher on the objective.
    objective.add<EveryFrame>([&board = sign.get<BoxCollider>(), &card = objective.get<Widget>()] {
        const std::optional<Rect> area = onScreen(board.bounds());
        // With no area, whether the sign is behind the eye or there is no camera, the card stays
        // fully opaque.
        const bool inTheWay = area && !card.layout.bounds().overlap(*area).isEmpty();
        card.opacity = inTheWay ? 0.25f : 1;
    });
}

void addParcels(Gameplay& scene) {
    // The templates follow the order of the product table, as the first entries of the catalogue
    // do, so one index fits both.
    for (const auto& line : tuning::products)
        scene.manager.Products.push_back(parcelTemplate(scene.catalogue, line.kind));

    Object& points = world().add("ParcelPoints");
    scene.manager.ShipPos = points.addChild("Unloading", townPlan::unloadingPoint);
    // A parcel's origin is its middle. Raised by a whole carton's height, its underside starts
    // half a height above the drop point, clear of the ground, and it falls the rest.
    for (const Vec3& point : townPlan::dropPoints)
        scene.manager.dliveryPOs.emplace_back(points.addChild("Drop", point + worldUp * models::cartonSize.y));
}

} // namespace

void buildShopFloor(Gameplay& scene) {
    buildShelves(scene);
    addBin();
    // Must come before the next step, which reads the sign back from the registry.
    scene.registry.shopOpenClose = addDoorSign();
    letTheSignShowThrough(scene.registry.shopOpenClose->object(), *scene.objectives.InstructionPanel);
    addComputerDesk(scene, world().add("Computer", shopPlan::computerDesk.pose()));
    addParcels(scene);
}

} // namespace pantry
