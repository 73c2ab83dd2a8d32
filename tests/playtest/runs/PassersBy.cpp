#include "content/scenes/TownPlan.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Collider.h"
#include "game/customers/Customer.h"
#include "game/shop/ItemBox.h"
#include "playtest/DrawnBodies.h"
#include "playtest/FigurePace.h"
#include "playtest/Learning.h"
#include "playtest/Overlaps.h"
#include "playtest/Run.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

Vec3 figureOf(const Customer& person) {
    return level(person.object().child("Figure").position());
}

bool isOutdoors(Vec3 at) {
    return !townPlan::shopFloor.contains(at);
}

/// How far a person standing at `point` is inside a box collider's footprint.
float depthInside(const BoxCollider& box, Vec3 point, float radius) {
    const Vec3 local = box.object().toLocal(point);
    const Vec2 at{local.x, local.z}, middle{box.center.x, box.center.z}, half = Vec2(box.size.x, box.size.z) / 2.0f;
    return radius - glm::distance(at, glm::clamp(at, middle - half, middle + half));
}

/// A box held before the grocer, or being lifted to the hands.
std::vector<const Object*> carriedBoxes() {
    std::vector<const Object*> boxes;
    if (!walker().isShown() || !walker().isActive())
        return boxes;
    const Vec3 grocer = walker().position();
    for (const ItemBox* each : world().findAll<ItemBox>())
        if (const Object* box = &each->object(); box->isShown() && box->isActive() &&
                                                 box->position().y > grocer.y + 0.5f &&
                                                 glm::distance(level(box->position()), level(grocer)) < 1)
            boxes.push_back(box);
    return boxes;
}

/// Everything that the grocer's body takes up on the floor: the body, and a box held before it.
std::vector<std::pair<Vec3, float>> grocerBodies() {
    std::vector<std::pair<Vec3, float>> parts;
    if (!walker().isShown() || !walker().isActive())
        return parts;
    parts.emplace_back(level(walker().position()), bodyRadius);
    for (const Object* box : carriedBoxes())
        parts.emplace_back(level(box->position()), 0.25f);
    return parts;
}

void checkStreet(Overlaps& overlaps, Overlaps& drawn) {
    const std::vector<Customer*> people = world().findAll<Customer>();
    for (std::size_t i = 0; i < people.size(); ++i)
        for (std::size_t j = i + 1; j < people.size(); ++j) {
            const Vec3 a = figureOf(*people[i]), b = figureOf(*people[j]);
            if (isOutdoors(a) && isOutdoors(b))
                overlaps.record("two passers-by", 2 * bodyRadius - glm::distance(a, b),
                                fmt::format("at ({:.2f}, {:.2f}) and ({:.2f}, {:.2f})", a.x, a.z, b.x, b.z));
        }
    const auto grocer = grocerBodies();
    const Object* bicycle = world().findTagged("bicycle");
    for (const Customer* person : people) {
        const Vec3 at = figureOf(*person);
        for (std::size_t part = 0; part < grocer.size(); ++part)
            overlaps.record(part == 0 ? "a passer-by in the grocer" : "a passer-by in the carried box",
                            bodyRadius + grocer[part].second - glm::distance(at, grocer[part].first),
                            fmt::format("at ({:.2f}, {:.2f}), the grocer at ({:.2f}, {:.2f})", at.x, at.z,
                                        grocer[0].first.x, grocer[0].first.z));
        // Recorded as drawn too, open flaps and all, where the round measure above is coarse.
        for (const Object* box : carriedBoxes()) {
            const Touching touch = deepestTouch(drawnBody(person->object().child("Figure")), drawnThing(*box));
            drawn.record("drawn passer-by in the carried box", touch.depth,
                         fmt::format("{} at ({:.2f}, {:.2f})", touch.parts, at.x, at.z));
        }
        if (bicycle && bicycle->isShown() && !grocer.empty())
            overlaps.record("a passer-by in the bicycle", depthInside(bicycle->get<BoxCollider>(), at, bodyRadius),
                            fmt::format("at ({:.2f}, {:.2f})", at.x, at.z));
    }
}

void playPassersBy(Player& player) {
    // A phone, or a window drawn in software, may manage no more than twenty frames a second: people then move
    // further in each, and a turn swings a held box further.
    if (player.options().seed % 2)
        player.frameSeconds = 1.0f / 20;
    player.launch();
    Overlaps overlaps, drawn;
    FigurePace paces;
    player.afterFrame = [&] {
        checkStreet(overlaps, drawn);
        paces.record();
        if (overlaps.fault)
            player.fail(*overlaps.fault);
        if (paces.fault)
            player.fail(*paces.fault);
    };
    playFirstLessons(player);
    for (const Overlaps* each : {&overlaps, &drawn})
        for (const auto& [kind, depth] : each->worst)
            player.note(kind, depth);
    player.note("fastest_figure_beside_its_walker", paces.fastest);
}

const Run passersby{
    "passersby",
    "The first lessons, while nobody walks through another, the grocer, the box in the grocer's hands or the bicycle, "
    "and nobody darts aside",
    playPassersBy};

} // namespace
} // namespace pantry
