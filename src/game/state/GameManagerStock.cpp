/*
 * Keeps two saved lists, one of loose boxes and one of units off the shelves, and rebuilds the
 * stock from them at the start. A save rewrites its whole list from the live objects, so whatever
 * is not yet restored must be held elsewhere meanwhile. restoreStock brings the owed parcels
 * first, then the boxes, and the units after a delay. Boxes of either origin pass through
 * spawnBox, which registers them with keepBox so that the next save includes them.
 */
#include "game/state/GameManager.h"

#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Body.h"
#include "game/customers/Customer.h"
#include "game/delivery/DliveryController.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/state/SaveSystem.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

constexpr std::string_view boxesKey = "LooseBoxes";
constexpr std::string_view unitsKey = "UnitsAway";
/// Of either list. Each box is a body in the scene; anything longer is damage.
constexpr std::size_t mostSaved = 500;
/// A saved place further than this from where anyone can walk, or from the middle of the town, is not believed.
constexpr float furthestFromFloor = 2;
constexpr float mostDistant = 1000;
/// The shelves put back what they hold a second after the start.
constexpr float afterShelvesRestore = 1.5f;

std::optional<Vec3> placeFrom(const Json& saved) {
    if (!saved.is_array() || saved.size() != 3)
        return {};
    const Vec3 place{saved[0].get<float>(), saved[1].get<float>(), saved[2].get<float>()};
    // The negated comparison also turns away a place that is not a number, which a plain "greater
    // than" would let through.
    if (!(glm::length(place) < mostDistant) ||
        glm::distance(navigation().nearestPoint(place), place) > furthestFromFloor)
        return {};
    return place;
}

} // namespace

void GameManager::keepBox(BoxHandler& box) {
    keptBoxes.emplace_back(&box);
    boxesChanged();
}

void GameManager::basketFilled(Customer& shopper) {
    // Shoppers who are gone or leaving are dropped, and the search below keeps each one in the
    // list once; a second entry would save the same basket twice.
    std::erase_if(shoppersCarrying, [](const Ref<Customer>& carrier) { return !carrier || carrier->isLeaving(); });
    if (std::ranges::find(shoppersCarrying, Ref(&shopper)) == shoppersCarrying.end())
        shoppersCarrying.emplace_back(&shopper);
    unitsAwayChanged();
}

void GameManager::unitsAwayChanged() const {
    if (unitsRestored)
        saveUnitsAway();
}

void GameManager::saveBoxes() {
    // Destroyed and emptied boxes leave the list here, so callers need only report a change and
    // never remove a box themselves.
    std::erase_if(keptBoxes, [](const Ref<BoxHandler>& box) { return !box || box->unitsLeft() == 0; });
    Json boxes = Json::array();
    for (const Ref<BoxHandler>& box : keptBoxes) {
        Json saved = {{"product", int(box->object().get<ItemBox>().product.product)}, {"units", box->unitsLeft()}};
        // A box that lies nowhere is saved without a position, and restoreBoxes then has it come
        // by truck.
        if (const std::optional<Vec3> place = box->lyingAt())
            saved["position"] = {place->x, place->y, place->z};
        boxes.push_back(std::move(saved));
    }
    saveFile().saveJson(boxesKey, boxes);
}

void GameManager::restoreBoxes() {
    struct Saved {
        ShopItem kind;
        int units;
        std::optional<Vec3> place;
    };
    std::vector<Saved> boxes;
    saveFile().loadJson(boxesKey, [&boxes](const Json& list) {
        if (!list.is_array() || list.size() > mostSaved)
            throw std::out_of_range("not a list of boxes");
        std::vector<Saved> read;
        for (const Json& saved : list) {
            const ShopItem kind = shopItemFrom(saved.at("product").get<int>());
            const int units = saved.at("units").get<int>();
            if (!isProduct(kind) || units < 1) {
                logWarning("\"{}\" holds a box that cannot be; it is left out.", boxesKey);
                continue;
            }
            std::optional<Vec3> place;
            if (saved.contains("position") && !(place = placeFrom(saved["position"])))
                logWarning("\"{}\" holds a box out of everyone's reach; it comes again by truck.", boxesKey);
            read.push_back({kind, units, place});
        }
        // Handed over only when the whole list has been read, so an exception halfway leaves boxes
        // empty rather than partly filled.
        boxes = std::move(read);
    });
    // Each spawnBox saves the kept boxes again and overwrites the list just read. The entries
    // still to come survive because they are already in this local copy.
    for (const Saved& box : boxes)
        if (spawnBox(box.kind, box.units, box.place) < box.units)
            logWarning("\"{}\" holds a box with more than a box holds; it is filled.", boxesKey);
}

int GameManager::spawnBox(ShopItem kind, int units, std::optional<Vec3> place) {
    const auto name = std::ranges::find(ItemsThatSaveInPP, parcelNameOf(kind));
    // Claims that all units were placed, though no box is made, so that the loop in putBack ends.
    if (name == ItemsThatSaveInPP.end())
        return units;
    if (place) {
        LastParcel = Products.at(std::size_t(name - ItemsThatSaveInPP.begin())).spawn({*place});
    } else {
        SpawnProduct(*name);
    }
    // Both branches leave the new box in LastParcel, and nothing may spawn another parcel before
    // this line reads it.
    BoxHandler& box = LastParcel->get<BoxHandler>();
    const int kept = box.keepWith(units);
    keepBox(box);
    return kept;
}

void GameManager::saveUnitsAway() const {
    Json units = Json::array();
    const auto add = [&units](ShopItem kind) { units.push_back(int(kind)); };
    if (DliveryController::Instance)
        std::ranges::for_each(DliveryController::Instance->unitsInCrate, add);
    for (const Ref<Customer>& shopper : shoppersCarrying)
        if (shopper && shopper->holdsUnsavedUnits())
            for (const ShopProduct& unit : shopper->CarryItems)
                add(unit.product);
    saveFile().saveJson(unitsKey, units);
}

void GameManager::restoreUnitsAway() {
    std::vector<ShopItem> kinds;
    saveFile().loadJson(unitsKey, [&kinds](const Json& units) {
        if (!units.is_array() || units.size() > mostSaved)
            throw std::out_of_range("not a list of units");
        std::vector<ShopItem> read;
        for (const Json& unit : units)
            if (const ShopItem kind = shopItemFrom(unit.get<int>()); isProduct(kind))
                read.push_back(kind);
            else
                logWarning("\"{}\" holds a unit of {}, which is no product; it is left out.", unitsKey, nameOf(kind));
        // As with the boxes, a list that fails partway gives no units at all.
        kinds = std::move(read);
    });

    // What no shelf has room for comes back in a box of its own.
    putBack(kinds);

    // Set only after the old units are back, because unitsAwayChanged saves nothing until then and
    // the earlier list stays intact. The save that follows replaces that list with what is away
    // now, or the same units would return again at the next start.
    unitsRestored = true;
    saveUnitsAway();
}

void GameManager::putBack(const std::vector<ShopItem>& units) {
    std::map<ShopItem, int> unshelved;
    for (const ShopItem kind : units)
        if (!returnToShelves(kind))
            ++unshelved[kind];
    // If 30 units are left and a box holds 12, the rounds leave 18, then 6, then none, which makes
    // three boxes. Taking at least 1 off each time ends the loop even if a box reports that it
    // kept nothing.
    for (auto [kind, left] : unshelved)
        while (left > 0)
            left -= std::max(spawnBox(kind, left, std::nullopt), 1);
}

void GameManager::restoreStock() {
    LoadSavedProducts();
    restoreBoxes();
    after(afterShelvesRestore, &GameManager::restoreUnitsAway);
}

} // namespace pantry
