/*
 * Answers where the tutorial's hints should point by reading the live state of the world, the
 * shelves and the counter on each call. Nothing is remembered between calls, so an answer holds
 * only until the player acts again. An empty optional or a null shelf means that there is nothing
 * to point at just now.
 */
#include "game/tutorial/Places.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/checkout/CashCounter.h"
#include "game/checkout/CustomerBuyProduct.h"
#include "game/customers/Customer.h"
#include "game/delivery/DliveryController.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/RaycastController.h"
#include "game/shop/ShopController.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/tutorial/TutorialProps.h"

namespace pantry::places {
namespace {

// One placer with the item of one order line is enough. Quantities are not compared, and an empty
// order matches no shelf.
bool holdsSomethingOrdered(const ItemSheft& shelf) {
    return std::ranges::any_of(DliveryController::Instance->DliveryOrder, [&](const AvailableItems& line) {
        return std::ranges::count(shelf.ItemPlacers, line.shopItem, &Placers::shopItem) > 0;
    });
}

/// The full box nearest to the player that lies about, of all or only of those not yet collected.
std::optional<Vec3> nearestBox(bool onlyUncollected) {
    const Vec3 player = GameManager::Instance->character().position();
    std::optional<Vec3> nearest;
    for (const Object* object : world().roots()) {
        // Only root objects are considered, and the tag and activity are tested before any
        // component is looked up.
        const ItemBox* box = object->tag == "itemBox" && object->isActive() ? object->find<ItemBox>() : nullptr;
        const BoxHandler* handler = box ? object->find<BoxHandler>() : nullptr;
        const bool liesAbout =
            handler && !box->isEmpty && !handler->isPickup && !(onlyUncollected && handler->wasCollected());
        const Vec3 place = object->position();
        // The comparison is strict, so of two boxes equally far away the one met first stays.
        if (liesAbout && (!nearest || glm::distance(place, player) < glm::distance(*nearest, player)))
            nearest = place;
    }
    return nearest;
}

} // namespace

std::optional<Vec3> nearestParcel() {
    return nearestBox(false);
}

std::optional<Vec3> nearestDelivery() {
    return nearestBox(true);
}

std::optional<Vec3> droppedLoad(const TutorialProps& lesson) {
    // The reference is tested before its BoxHandler is read, since the box may have been
    // destroyed.
    if (GameEvents::isHoldingItem || !lesson.itemBox || !lesson.itemBox->get<BoxHandler>().CanPickup)
        return std::nullopt;
    return lesson.itemBox->position();
}

const ItemSheft* shelfForLoad() {
    const Ref<BoxHandler> load = RaycastController::current().boxHandler;
    if (!load || !load->isPickup)
        return nullptr;
    const ItemBox* contents = load->object().find<ItemBox>();
    // The first match in the order of Shelfs wins, not the nearest. A load with an ItemBox needs a
    // shelf with room for its product; one without is matched against the order instead.
    for (const Ref<ItemSheft>& shelf : ShopController::Instace->Shelfs)
        if (contents ? shelf->hasRoomFor(contents->product.product) : holdsSomethingOrdered(*shelf))
            return shelf.get();
    return nullptr;
}

std::optional<Vec3> priceTagOn(const ItemSheft& shelf) {
    for (const Ref<PriceTagController>& tag : shelf.PriceTags)
        if (tag->Product != ShopItem::None)
            return tag->object().position();
    return std::nullopt;
}

std::optional<Vec3> unscannedGoods() {
    for (const Ref<Object>& product : CashCounter::instance->customerDealing->CounterObject)
        if (product && product->get<Collider>().isEnabled())
            return product->toWorld({0, 0.17f, 0});
    return std::nullopt;
}

std::optional<Vec3> offeredTender() {
    const CustomerBuyProduct& till = *CashCounter::instance->customerDealing;
    // The customer is read only once isReaced is set. The card is tried before the cash, so it
    // wins if both are shown.
    if (till.isReaced)
        for (const Ref<Object>& tender : {till.customer->CreditCard, till.customer->Cash})
            if (tender && tender->isShown())
                return tender->position();
    return std::nullopt;
}

} // namespace pantry::places
