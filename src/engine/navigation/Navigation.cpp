/*
 * Keeps an optional mesh for each way of travel and answers path queries from it, or with straight
 * lines where there is none. Queries and the frame update get their mesh through freshMesh, which
 * refreshes it first. The update then hands the mesh's version to the agents.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/Agent.h"
#include "engine/navigation/NavigationMesh.h"
#include "engine/physics/Physics.h"

namespace pantry {

float Route::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

// Defined here because the header only declares NavigationMesh, and unique_ptr needs the whole
// type to destroy it.
Navigation::Navigation() = default;

Navigation::~Navigation() {
    closeWorld();
}

// An area without patches drops the mesh, which brings back straight lines.
void Navigation::setArea(Travel travel, NavigationArea area) {
    meshes[int(travel)] = area.patches.empty() ? nullptr : std::make_unique<NavigationMesh>(std::move(area));
}

NavigationMesh* Navigation::freshMesh(Travel travel) {
    NavigationMesh* mesh = meshes[int(travel)].get();
    if (mesh)
        mesh->refresh();
    return mesh;
}

Route Navigation::findPath(Vec3 from, Vec3 to, Travel travel) {
    const NavigationMesh* mesh = freshMesh(travel);
    return mesh ? mesh->findPath(from, to) : Route{{level(from), level(to)}};
}

// The route needs two corners at least, or at() throws.
void Navigation::skirtScenery(Route& route) {
    constexpr Vec3 kneeHeight{0, 0.4f, 0};
    const Vec3 from = route.corners.at(0);
    const Vec3 to = route.corners.at(1);
    if (!Physics::exists() || glm::distance(from, to) < 0.01f ||
        !physics().raycast({from + kneeHeight, glm::normalize(to - from)}, glm::distance(from, to),
                           {.hitBodies = false}))
        return;
    // Only the inner corners go in, as the route already has both ends: A, B, C with a way A, x, B
    // becomes A, x, B, C.
    if (const Route way = findPath(from, to, Travel::Anywhere); way.complete)
        route.corners.insert(route.corners.begin() + 1, way.corners.begin() + 1, way.corners.end() - 1);
}

Vec3 Navigation::nearestPoint(Vec3 point, Travel travel) {
    const NavigationMesh* mesh = freshMesh(travel);
    return mesh ? mesh->nearestPoint(point) : level(point);
}

void Navigation::animate() {
    if (agents.empty() || frameTime() <= 0)
        return;
    const NavigationMesh* mesh = freshMesh(Travel::OnFoot);
    for (Agent* agent : agents)
        agent->advance(frameTime(), mesh ? mesh->version() : 0);
}

} // namespace pantry
