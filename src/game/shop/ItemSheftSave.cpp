/*
 * Saves a shelf's rows as JSON under its ID and reads them back into the layout that the scene has
 * set up. Anchors stay out of the save: each record carries its slot's number, and readRows uses
 * that to find the slot again.
 */
#include "game/shop/ItemSheft.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

/// Fills the scene's rows from their saved form. An anchor is saved as its number within the row.
std::vector<Placers> readRows(const Json& saved, const std::vector<Placers>& layout) {
    // Works on a copy, so that a record that throws halfway leaves ItemPlacers as it was. Slots
    // without a record keep the layout's values.
    std::vector<Placers> rows = layout;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r].shopItem = shopItemFrom(saved.at(r).at("shopItem"));
        for (const Json& record : saved.at(r).at("itemPlaces")) {
            ItemPlacer& slot = rows[r].itemPlaces.at(record.at("position").get<std::size_t>());
            slot.shopItem = shopItemFrom(record.at("shopItem"));
            slot.price = savedAmount(record.at("price"));
            slot.isEmpty = record.at("isEmpty");
        }
        if (rows[r].hasStock() && !isProduct(rows[r].shopItem))
            throw std::out_of_range("a row holds something that is no product");
    }
    return rows;
}

} // namespace

void ItemSheft::save() const {
    Json rows = Json::array();
    for (const Placers& row : ItemPlacers) {
        Json slots = Json::array();
        // The number is read before the push, so the first slot gets 0 and the third gets 2.
        for (const ItemPlacer& slot : row.itemPlaces)
            slots.push_back({{"position", slots.size()},
                             {"shopItem", int(slot.shopItem)},
                             {"price", slot.price},
                             {"isEmpty", slot.isEmpty}});
        rows.push_back({{"shopItem", int(row.shopItem)}, {"itemPlaces", std::move(slots)}});
    }
    saveFile().saveJson(ID, rows);
}

void ItemSheft::load() {
    if (saveFile().loadJson(ID, [this](const Json& saved) { ItemPlacers = readRows(saved, ItemPlacers); }))
        logInfo("key exisited");
}

} // namespace pantry
