/*
 * Fills the catalogue with what can be bought and builds the cartons that the goods arrive in. A
 * product's entry carries a template for a single unit; a piece of furniture has none. In a parcel
 * the carton comes first, because the packed units look up one of its flaps by name, and the flap
 * animation is bound to the same two names. After that two watchers run on the box each frame: one
 * shows the units only while the flaps are open, the other keeps the printed count in step with
 * the handler.
 */
#include "content/shop/Goods.h"

#include "content/models/Products.h"
#include "content/models/Shelving.h"
#include "content/models/ShopProps.h"
#include "content/screens/Screen.h"
#include "content/shop/LookTarget.h"
#include "content/tuning/Catalogue.h"
#include "engine/animation/Animator.h"
#include "engine/core/Watchers.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Text.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/PriceTagController.h"
#include "game/state/MarketProducts.h"

namespace pantry {

namespace {

using models::cartonSize;

// The builder keeps a copy of the kind and a Ref to the catalogue, but not the line, so it does
// not depend on the line once it is made. A unit's origin is at its foot: the collider is raised
// by half its height, and it starts switched off.
Template unitTemplate(Ref<MarketProducts> catalogue, const tuning::CatalogueLine& line) {
    return {line.name, [catalogue, kind = line.kind](Object& unit) {
                unit.tag = "product";
                unit.add<MeshView>(models::product(kind)).castsShadow = false;
                unit.add<BoxCollider>(models::productSize, Vec3(0, models::productSize.y / 2, 0)).setEnabled(false);
                auto& link = unit.add<ProductItem>();
                link.shopProduct.product = kind;
                link.marketItems = catalogue;
            }};
}

ShopProduct entryFor(const tuning::CatalogueLine& line, int quantity, PicturePtr picture) {
    ShopProduct entry;
    entry.product = line.kind;
    entry.Name = line.name;
    entry.Price = entry.Actual_Price = line.basePrice;
    entry.CratePrice = line.boxPrice;
    entry.Quantity = quantity;
    entry.img_ProductImage = std::move(picture);
    return entry;
}

// Every kind but Shelf gets the rack's picture, so a third piece of furniture needs a case of its
// own here.
PicturePtr furniturePicture(ShopItem kind) {
    const auto style = kind == ShopItem::Shelf ? models::ShelfStyle::BoughtShelf : models::ShelfStyle::BoughtRack;
    return Picture::ofModel(std::string(nameOf(kind)), models::shelving(style).mesh, {.yaw = 335});
}

// Made at the first call and then shared by all boxes, so nothing that belongs to one box may be
// kept in it.
AnimationSetPtr flapMoves() {
    static const AnimationSetPtr moves = [] {
        const auto swing = [](bool opening) {
            return [opening](float time, Posture flaps) {
                // Half way, at 0.175 s, the share is 0.5 and the flap stands at 71.5 degrees; past
                // 0.35 s the clamp holds the end pose. The turn is multiplied onto the flap's own
                // rotation, because the right flap is already turned half round in addCarton: the
                // same angle then swings it the other way.
                const float share = eased(Ease::InOut, clamp01(time / 0.35f));
                for (Pose& flap : flaps)
                    flap.rotation *= euler(0, 0, 143 * (opening ? share : 1 - share));
            };
        };
        auto set = std::make_shared<AnimationSet>();
        set->bones = {"LeftFlap", "RightFlap"};
        set->add({.name = "Shut", .loops = false});
        set->add({.name = "Open", .length = 0.35f, .loops = false, .pose = swing(true)});
        set->add({.name = "Close", .length = 0.35f, .loops = false, .pose = swing(false)});
        // No transition leads back to Shut: after its first opening a box goes between Open and
        // Close.
        set->transitions = {{"Shut", "Open", whenBool("isOpen"), 0},
                            {"Open", "Close", whenBool("isOpen", false), 0, true},
                            {"Close", "Open", whenBool("isOpen"), 0, true}};
        return set;
    }();
    return moves;
}

/// Both sides of the carton say how many units it holds.
std::vector<Ref<Text>> addCarton(Object& box, ShopItem kind) {
    Object& carton = box.addChild("Carton");
    carton.add<MeshView>(models::carton());
    const Vec3 half = cartonSize / 2.0f;
    carton.addChild("LeftFlap", {-half.x, half.y, 0}).add<MeshView>(models::cartonFlap());
    carton.addChild("RightFlap", {half.x, half.y, 0}, euler(0, 180, 0)).add<MeshView>(models::cartonFlap());
    std::vector<Ref<Text>> counts;
    for (const float yaw : {0.0f, 180.0f}) {
        // The first label lies on the minus z side; a yaw of 180 carries the same offset to plus
        // z. The extra 8 mm keeps it clear of the cardboard.
        const Pose side = poseAt(euler(0, yaw, 0) * Vec3(0, 0, -half.z - 0.008f), yaw);
        const Panel label = worldPanel(carton, "Label", {88, 50}, 0.005f, side).flow(Flow::Row).gap(0);
        label.picture(models::productPicture(kind), 48);
        counts.push_back(label.label(fmt::format("x{}", tuning::unitsPerBox), 24).named("Count"));
    }
    // The outline goes round the carton alone: the contents hang beside it, under the box itself.
    makeLookTarget(box, "itemBox", carton);
    return counts;
}

/// The count goes down as the units go onto the shelves.
void keepCount(Object& box, std::vector<Ref<Text>> counts) {
    // The handler is looked up once, here, so the box must already have its BoxHandler.
    box.add<EveryFrame>([&handler = box.get<BoxHandler>(), counts = std::move(counts)] {
        const std::string says = fmt::format("x{}", handler.unitsLeft());
        for (const Ref<Text>& count : counts)
            if (count->text != says)
                count->text = says;
    });
}

std::vector<Ref<Object>> packUnits(Object& box, ShopItem kind) {
    constexpr float packedScale = 0.64f;
    Object& contents = box.addChild("Contents");
    std::vector<Ref<Object>> units;
    for (int i = 0; i < tuning::unitsPerBox; ++i) {
        // Three columns, 0.18 apart, in two rows. Unit 4 gives 4 % 3 - 1 = 0, so it lies in the
        // middle of the second row. There is room for six: a unit 6 would land on unit 3.
        Object& unit = contents.addChild("Unit", {0.18f * float(i % 3 - 1), -0.045f, i < 3 ? 0.095f : -0.095f});
        unit.setLocalScale(packedScale);
        unit.add<MeshView>(models::product(kind)).castsShadow = false;
        units.emplace_back(unit);
    }
    // Spares the drawing of units that shut flaps hide.
    box.add<EveryFrame>([flap = Ref<Object>(box.findBelow("LeftFlap")), contents = Ref<Object>(contents)] {
        // The w of a rotation is the cosine of half its angle: 1 while the flap is shut, under
        // 0.999 once it has turned about 5 degrees. The left flap is asked because it rests
        // unturned; the right one rests at a half turn, where w is about 0, and would always pass
        // for open.
        contents->setShown(flap->localRotation().w < 0.999f);
    });
    return units;
}

void buildParcel(Object& box, Ref<MarketProducts> catalogue, ShopItem kind) {
    box.add<BoxCollider>(cartonSize);
    auto& body = box.add<Body>();
    body.mass = 20;
    body.drag = 0.5f;
    body.frozen.rotation = {true, false, true}; // Even in a pile it stays the right way up.
    body.angularDrag = 4;
    box.add<BlobShadow>(Vec2(0.42f, 0.33f));
    box.add<InTheWay>(0.32f).isSteppedOver = true;
    std::vector<Ref<Text>> counts = addCarton(box, kind);
    addCarrySensor(box);

    box.add<BoxHandler>().boxAnim = box.add<Animator>(flapMoves());
    auto& contents = box.add<ItemBox>();
    contents.marketItems = catalogue;
    contents.product.product = kind;
    contents.items = packUnits(box, kind);
    keepCount(box, std::move(counts));
}

} // namespace

void fillCatalogue(MarketProducts& catalogue) {
    // Emptied first, so that a second call replaces the entries and does not double them.
    catalogue.shopProduct.clear();
    for (const auto& line : tuning::products) {
        catalogue.shopProduct.push_back(entryFor(line, tuning::unitsPerBox, models::productPicture(line.kind)));
        catalogue.shopProduct.back().item = unitTemplate(catalogue, line);
    }
    for (const auto& line : tuning::furniture)
        catalogue.shopProduct.push_back(entryFor(line, 1, furniturePicture(line.kind)));
}

Template parcelTemplate(MarketProducts& catalogue, ShopItem kind) {
    return {std::string(parcelNameOf(kind)),
            [catalogue = Ref(catalogue), kind](Object& box) { buildParcel(box, catalogue, kind); }};
}

void addCarrySensor(Object& carried) {
    // From the hands it reaches down to the floor, where the shelves' triggers lie.
    Object& sensor = carried.addChild("CarrySensor");
    // This layer keeps the sensor out of the look ray.
    sensor.layer = layerNamed("Ignore");
    // With its middle at -0.6 and 0.7 either way, it spans from 0.1 above the carried thing's
    // origin to 1.3 below it.
    sensor.add<BoxCollider>(Vec3(0.2f, 1.4f, 0.2f), Vec3(0, -0.6f, 0)).isTrigger = true;
}

} // namespace pantry
