/*
 * Puts parcels and furniture into the scene and counts the parcels still owed. A name's index in
 * ItemsThatSaveInPP decides its kind and its box template: a parcel slides from the truck to a
 * drop point, while furniture is shown at once. The counts live in the prefs under the same names,
 * and spawning a parcel leaves its count alone, so it comes again at the next start until
 * DeleteLoadParcel takes it off.
 */
#include "game/state/GameManager.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/shop/BoxHandler.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// The names before this one are parcels, and the rest furniture.
constexpr std::size_t firstFurniture = 15;

} // namespace

/// A drop point drawn at random, from among those with the fewest parcels lying at them or on their way there: a pile
/// grows no taller than it must, or its middle boxes would be out of everyone's reach.
std::size_t GameManager::dropPoint() {
    constexpr float pileRadius = 0.5f;
    std::vector<int> parcels(dliveryPOs.size(), 0);
    const auto nearest = [this](Vec3 place) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < dliveryPOs.size(); ++i)
            if (glm::distance(level(place), level(dliveryPOs[i]->position())) <
                glm::distance(level(place), level(dliveryPOs[best]->position())))
                best = i;
        return best;
    };
    // Finished slides go first; a box that has arrived is counted below, by where it lies.
    std::erase_if(parcelsOnTheirWay, [](const auto& sent) { return !sent.first.running(); });
    for (const auto& [slide, point] : parcelsOnTheirWay)
        ++parcels[point];
    // A box that is picked up, inactive, or 0.5 or more from its nearest point adds to no pile.
    for (const BoxHandler* box : world().findAll<BoxHandler>())
        if (const Object& lying = box->object(); lying.isActive() && !box->isPickup)
            if (const std::size_t point = nearest(lying.position());
                glm::distance(level(lying.position()), level(dliveryPOs[point]->position())) < pileRadius)
                ++parcels[point];

    // With counts of 2, 0, 1 and 0 the fewest is 0, and the draw is between points 1 and 3. There
    // must be at least one drop point, or there is no minimum to read.
    const int fewest = *std::ranges::min_element(parcels);
    std::vector<std::size_t> emptiest;
    for (std::size_t i = 0; i < parcels.size(); ++i)
        if (parcels[i] == fewest)
            emptiest.push_back(i);
    return dice().pick(emptiest);
}

void GameManager::SpawnProduct(std::string_view productName) {
    // An unknown name gives index 17, the size of the list, which matches neither branch, so
    // nothing happens.
    const auto index = std::size_t(std::ranges::find(ItemsThatSaveInPP, productName) - ItemsThatSaveInPP.begin());
    if (index < firstFurniture) {
        const Vec3 from = ShipPos->position();
        const std::size_t point = dropPoint();
        const Vec3 to = dliveryPOs[point]->position();
        LastParcel = Products.at(index).spawn({from});
        // Distance over Speed keeps the pace the same for near and far points: 20 metres at 5 a
        // second take 4 seconds.
        parcelsOnTheirWay.emplace_back(tween::move(*LastParcel, to, glm::distance(from, to) / Speed).ease(Ease::Linear),
                                       point);
    } else if (index < ItemsThatSaveInPP.size()) {
        prefs().setInt(productName, 1);
        ActiveShalf();
        logInfo("{}", productName == "Shelf" ? "Shelf Active" : "Shelf Rack Active");
    }
}

void GameManager::SaveParcel(std::string_view Id) {
    addToPref(Id, 1);
}

void GameManager::DeleteLoadParcel(std::string_view Id) {
    // A count of 0 stays at 0, so picking up a box that was not counted cannot make it negative.
    if (prefs().getInt(Id) != 0)
        addToPref(Id, -1);
}

void GameManager::LoadSavedProducts() {
    for (const std::string_view name : ItemsThatSaveInPP) {
        const int owed = prefs().getInt(name);
        if (owed != 0)
            logInfo("quanitit{}", owed);
        for (int i = 0; i < owed; ++i)
            SpawnProduct(name);
    }
}

void GameManager::ActiveShalf() {
    for (std::size_t piece = 0; firstFurniture + piece < ItemsThatSaveInPP.size(); ++piece) {
        if (!prefs().has(ItemsThatSaveInPP[firstFurniture + piece]))
            continue;
        btn_Furniture.at(piece)->interactable = false;
        Furniture.at(piece)->show();
    }
}

int GameManager::GetProductIndex(std::string_view productName) const {
    // Searches the templates' own names, not ItemsThatSaveInPP; -1 means that no template has this
    // one.
    const auto found = std::ranges::find(Products, productName, &Template::name);
    return found == Products.end() ? -1 : int(found - Products.begin());
}

} // namespace pantry
