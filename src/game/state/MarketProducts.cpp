/*
 * Saves the product catalogue as JSON and reads it back over the list in memory. A record holds
 * its model and picture by name only, so loading borrows the assets themselves from the entries
 * already present. The new list is built and checked apart, and replaces the old one only when
 * every record has been read and every known product found; the loaded event follows.
 */
#include "game/state/MarketProducts.h"

#include <nlohmann/json.hpp>

namespace pantry {
namespace {

constexpr std::string_view catalogueKey = "ProductList";

std::string pictureName(const ShopProduct& product) {
    return product.img_ProductImage ? product.img_ProductImage->name() : "";
}

/// The known entry whose asset has that name. Throws if there is none.
template <class NameOf>
const ShopProduct& ownerOf(const std::string& asset, const std::vector<ShopProduct>& known, NameOf nameOf) {
    // The first match will do where several entries share an asset, since the callers take nothing
    // else from it.
    const auto found = std::ranges::find(known, asset, nameOf);
    if (found == known.end())
        throw std::out_of_range(fmt::format("\"{}\" is no model or picture", asset));
    return *found;
}

// `known` is the live catalogue itself, so it must not change until the finished list is returned
// and assigned.
std::vector<ShopProduct> readCatalogue(const Json& saved, const std::vector<ShopProduct>& known) {
    const auto modelName = [](const ShopProduct& each) { return each.item.name; };
    std::vector<ShopProduct> list;
    for (const Json& record : saved) {
        // The conversion fills the plain values; the two assets come from the lines below. The
        // reference holds only until the next emplace_back, which may move the entries.
        ShopProduct& entry = list.emplace_back(record.get<ShopProduct>());
        entry.item = ownerOf(record.at("item"), known, modelName).item;
        entry.img_ProductImage = ownerOf(record.at("img_ProductImage"), known, pictureName).img_ProductImage;
    }
    // Without its entry, or under another name, a product could never be ordered or sold again.
    for (const ShopProduct& wanted : known) {
        // Looks at the first record of each kind, the one that find() will return later. Further
        // records of the same kind pass unchecked.
        const auto found = std::ranges::find(list, wanted.product, &ShopProduct::product);
        if (found == list.end() || found->Name != wanted.Name)
            throw std::out_of_range(fmt::format("{} is missing", wanted.Name));
    }
    return list;
}

} // namespace

float savedAmount(const Json& saved) {
    const float amount = saved.get<float>();
    // Written as a negated range so that NaN, which fails both comparisons, is refused along with
    // negative and huge values.
    if (!(amount >= 0 && amount <= 1e7f))
        throw std::out_of_range(fmt::format("{} is no believable amount", amount));
    return amount;
}

// The keys must match those read in from_json and readCatalogue. The model's name takes precedence
// over the item's, yet loading looks it up among the known items' names.
void to_json(Json& saved, const ShopProduct& product) {
    saved = {{"product", int(product.product)},
             {"item", product.model ? product.model->name : product.item.name},
             {"Price", product.Price},
             {"Actual_Price", product.Actual_Price},
             {"Quantity", product.Quantity},
             {"CratePrice", product.CratePrice},
             {"img_ProductImage", pictureName(product)},
             {"Name", product.Name},
             {"updated_Price", product.updated_Price},
             {"profits", product.profits}};
}

void from_json(const Json& saved, ShopProduct& product) {
    product.product = shopItemFrom(saved.at("product"));
    product.Price = savedAmount(saved.at("Price"));
    product.Actual_Price = savedAmount(saved.at("Actual_Price"));
    // The range check comes before the cast, so the value always fits an int; a fraction is cut
    // off, 12.7 becoming 12.
    product.Quantity = int(savedAmount(saved.at("Quantity")));
    product.CratePrice = savedAmount(saved.at("CratePrice"));
    product.Name = saved.at("Name");
    product.updated_Price = savedAmount(saved.at("updated_Price"));
    product.profits = saved.at("profits");
}

ShopProduct* MarketProducts::find(ShopItem kind) {
    const auto found = std::ranges::find(shopProduct, kind, &ShopProduct::product);
    return found == shopProduct.end() ? nullptr : &*found;
}

ShopProduct& MarketProducts::entry(ShopItem kind) {
    if (ShopProduct* found = find(kind))
        return *found;
    throw std::out_of_range(fmt::format("the catalogue has no {}", nameOf(kind)));
}

void MarketProducts::OnSaveList() const {
    saveFile().saveJson(catalogueKey, shopProduct);
}

void MarketProducts::OnLoadList() {
    // Listeners are told after the swap, so a lookup they make finds the new entries.
    if (saveFile().loadJson(catalogueKey,
                            [this](const Json& saved) { shopProduct = readCatalogue(saved, shopProduct); }))
        loaded.raise();
}

} // namespace pantry
