/*
 * Stages the live scene behind the main menu. It builds the town, stocks the shop, and adds a
 * parked bicycle, four passers-by and the selected character. All that moves runs on its own
 * looping timeline, started when its object is enabled, so nothing needs driving from outside once
 * the scene is built. The host is returned so that the caller can reach the character.
 */
#include "content/scenes/MenuBackdrop.h"

#include "content/animations/PersonAnimations.h"
#include "content/models/Checkout.h"
#include "content/models/Person.h"
#include "content/models/Products.h"
#include "content/models/Shelving.h"
#include "content/scenes/Bicycle.h"
#include "content/scenes/GarageScene.h"
#include "content/scenes/ShopPlan.h"
#include "content/town/Town.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Watchers.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"

namespace pantry {
namespace {

// The caller adds the moves, cues or tracks. Whatever they animate should end as it began, or it
// jumps when the loop starts over.
Timeline& addLoop(Object& holder, float duration) {
    auto& timeline = holder.add<Timeline>();
    timeline.duration = duration;
    timeline.loops = timeline.playOnEnable = true;
    return timeline;
}

void addCamera() {
    Object& crane = world().add("Menu camera");
    Object& camera = crane.addChild("Lens");
    auto& lens = camera.add<Camera>();
    // On a squarer screen the buttons cover more, so the view widens and turns to keep the shop's name clear of them.
    camera.add<EveryFrame>([&camera, &lens] {
        const Vec2 screen = device().screenSize;
        // 0 at 16:9 and 1 at 4:3. A 3:2 screen gives 0.625, so a view of 60.75 degrees turned by
        // 6.25.
        const float squareness = (16.0f / 9 - screen.x / screen.y) / (16.0f / 9 - 4.0f / 3);
        lens.fieldOfView = blend(52.0f, 66.0f, squareness);
        // The crane is pitched by about -7 degrees, so tilting the axis by 7 brings it back to
        // upright, and the turn does not roll the horizon. Only the lens turns here, as the
        // timeline sets the crane's pose.
        camera.setLocalRotation(turnAbout(euler(7, 0, 0) * worldUp, blend(0.0f, 10.0f, squareness)));
    });
    const Pose from{{-4.8f, 1.35f, -8.8f}, euler(-7.5f, 35, 0)}, to{{-4.4f, 1.45f, -9}, euler(-7, 32.5f, 0)};
    // Ends on the pose it starts from, so the 24-second drift repeats without a cut.
    addLoop(crane, 24).move(crane, {{0, from}, {12, to, Ease::InOut}, {24, from, Ease::InOut}});
}

void addStockedShelf(models::ShelfStyle style, const shopPlan::Spot& spot, std::array<ShopItem, 3> rows) {
    const models::Shelving& model = models::shelving(style);
    Object& shelf = world().add("Shelf", spot.pose());
    shelf.add<MeshView>(model.mesh).isStatic = true;
    // Rows go by the model's level index, five units of one product to each, so every style used
    // here needs at least three levels.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const models::ShelfLevel level = model.levels[row];
        for (const float x : {-0.76f, -0.38f, 0.0f, 0.38f, 0.76f}) {
            Object& unit = shelf.addChild("Unit", {x, level.height, 0.18f - level.depth});
            auto& view = unit.add<MeshView>(models::product(rows[row]));
            view.isStatic = true;
            view.drawDistance = 30;
        }
    }
}

void furnishShop() {
    using enum ShopItem;
    using models::ShelfStyle;
    addStockedShelf(ShelfStyle::Pantry, shopPlan::pantryShelf, {Flour, Cookies, Chips});
    addStockedShelf(ShelfStyle::Fridge, shopPlan::fridge, {Drink, JuiceBrick, Drink});
    addStockedShelf(ShelfStyle::Household, shopPlan::householdShelf, {Bleach, Shampoo, Shampoo});
    addStockedShelf(ShelfStyle::Produce, shopPlan::vegetableRack, {Pumpkin, Tomato, Lemon});
    world().add("Counter", shopPlan::counter.pose()).add<MeshView>(models::checkoutCounter());
}

/// Walks the length of the pavement again and again, beginning `headStart` metres along it.
void addPasserBy(const Look& look, float z, float direction, float headStart) {
    constexpr float length = 48;
    // One loop covers the length exactly, so the walker is back at the head start when the time
    // returns to 0.
    constexpr float duration = length / animations::walkingPace;
    Object& walker = world().add("Passer-by");
    buildPerson(walker, look);
    auto& animator = walker.add<Animator>(animations::showcase());
    Timeline& walk = addLoop(walker, duration);
    walk.addCue(0, {animator, [&animator] { animator.play("Walking", 0); }});
    walk.addTrack([&walker, z, direction, headStart](float time) {
        // Runs from -24 to 24 and wraps. A head start of 39 begins at 15, reaches 24 after 9
        // metres and goes on from -24.
        const float along = std::fmod(headStart + time * animations::walkingPace, length) - length / 2;
        walker.setPose(poseAt({along * direction, 0, z}, 90 * direction));
    });
}

Object& addHost() {
    Object& host = world().add("Host", poseAt({-2.1f, 0, -3.7f}, 204));
    auto& animator = dressAsSelectedCharacter(host);
    addLoop(host, 5).addCue(0.4f, {animator, [&animator] { animator.play("Wave"); }});
    return host;
}

} // namespace

Object& buildMenuBackdrop() {
    buildTown();
    furnishShop();
    addCamera();
    buildParkedBicycle(world().add("Bicycle", bicyclePose(poseAt({-0.3f, 0, -3.3f}, 262))));
    // Those who share a line walk the same way at the same pace, so they keep their distance: 24
    // metres on this one, 16 on the other.
    addPasserBy(cast::shoppers()[1], -1.6f, 1, 15);
    addPasserBy(cast::shoppers()[4], -2.3f, -1, 18);
    addPasserBy(cast::shoppers()[7], -1.6f, 1, 39);
    addPasserBy(cast::shoppers()[9], -2.3f, -1, 2);
    return addHost();
}

} // namespace pantry
