#include "game/state/GameManager.h"

#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Button.h"
#include "game/state/SaveSystem.h"

namespace pantry {
namespace {

/// The names before this one are parcels, and the rest furniture.
constexpr std::size_t firstFurniture = 15;

} // namespace

void GameManager::SpawnProduct(std::string_view productName) {
    const auto index = std::size_t(std::ranges::find(ItemsThatSaveInPP, productName) - ItemsThatSaveInPP.begin());
    if (index < firstFurniture) {
        const Vec3 from = ShipPos->position();
        const Vec3 to = dice().pick(dliveryPOs)->position();
        LastParcel = Products.at(index).spawn({from});
        tween::move(*LastParcel, to, glm::distance(from, to) / Speed).ease(Ease::Linear);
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
    const auto found = std::ranges::find(Products, productName, &Template::name);
    return found == Products.end() ? -1 : int(found - Products.begin());
}

} // namespace pantry
