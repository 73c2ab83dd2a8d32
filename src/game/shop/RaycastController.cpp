#include "game/shop/RaycastController.h"

#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/player/BasicBehaviour.h"
#include "game/shop/BoxHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/ItemSheft.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/PriceTagController.h"
#include "game/shop/ShopOpenClose.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"

namespace pantry {
namespace {

template <class T>
T& componentOf(const Object& target) {
    T* nearest = target.findAbove<T>();
    return nearest ? *nearest : target.get<T>();
}

constexpr Vec3 eyes{0, 1.6f, 0};
constexpr Vec3 chest{0, 1.2f, 0};
/// How far a tap on something out of reach is still seen as meant for it.
constexpr float sightOfTaps = 30;
constexpr float tellingTime = 2.5f;
constexpr std::string_view tooFar = "Too far away: walk closer";
constexpr std::string_view behindGlass = "Behind the glass: go round by the door";
constexpr std::string_view handsFull = "Put the box down first to set a price";
constexpr float armsReach = 1.6f; ///< From the eyes.

bool isLookTarget(const Object* target) {
    constexpr std::string_view tags[] = {"itemBox",  "Shelf",       "PriceTag", "Dustbin",
                                         "ShopOpen", "cashCounter", "Computer", "BiCycleEnterExit"};
    return target && std::ranges::find(tags, target->tag) != std::end(tags);
}

/// How far along a ray it enters a box of the world, if it does within `length`.
std::optional<float> entryInto(const Extent& box, const Ray& ray, float length) {
    float enter = 0, leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        const float from = ray.origin[axis], way = ray.direction[axis];
        if (std::abs(way) < 1e-6f) {
            if (from < box.low[axis] || from > box.high[axis])
                return std::nullopt;
            continue;
        }
        float near = (box.low[axis] - from) / way, far = (box.high[axis] - from) / way;
        if (near > far)
            std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave)
            return std::nullopt;
    }
    return enter;
}

/// The room over the bin or a station, where a box may come to rest.
bool isAirOver(const RayHit& hit) {
    const std::string& tag = hit.object().tag;
    return hit.collider->isTrigger && (tag == "Dustbin" || tag == "cashCounter" || tag == "Computer");
}

/// Like a cast of the world, but on through glass: what can be seen behind a window, though not reached through it.
std::optional<RayHit> castThroughGlass(const Ray& ray, float length, const CastFilter& filter) {
    constexpr float past = 0.01f;
    float travelled = 0;
    auto hit = physics().raycast(ray, length, filter);
    while (hit && hit->object().tag == "Glass") {
        travelled += hit->distance + past;
        hit = physics().raycast({ray.origin + ray.direction * travelled, ray.direction}, length - travelled, filter);
    }
    if (hit)
        hit->distance += travelled;
    return hit;
}

} // namespace

RaycastController& RaycastController::current() {
    return GameManager::Instance->character().get<RaycastController>();
}

void RaycastController::onEnable() {
    playerCamera = object().get<BasicBehaviour>().playerCamera->get<Camera>();
}

// Another character's eyes would know nothing of these offers, and so never take them back.
void RaycastController::onDisable() {
    if (lastTarget && GameplayUI::instance && GameManager::Instance)
        withdrawOffers(nullptr);
    lastTarget = nullptr;
}

void RaycastController::onFirstFrame() {
    for (const std::string& name : layersToIgnore)
        layerMask &= ~layerNamed(name);
}

void RaycastController::onFrame() {
    PerformRaycast();
    for (const Vec2& tap : input().taps())
        TaptoPick(tap);
}

// A window stops the hands as a wall does: what lies behind it is seen, but it is the glass that the look meets.
Object* RaycastController::cast(const Ray& ray, float length, bool throughGlass) const {
    const auto castFrom = [&](const Ray& from, float within, const CastFilter& filter) {
        return throughGlass ? castThroughGlass(from, within, filter) : physics().raycast(from, within, filter);
    };
    const CastFilter filter{.layers = layerMask, .hitTriggers = true, .ignore = &object()};
    auto hit = castFrom(ray, length, filter);

    // While the bicycle's spot has nothing to offer, it must not hide a crate that was dropped inside it.
    if (hit && hit->object().tag == "BiCycleEnterExit" && !carriesCrate() &&
        !GameReferance::instance->vehicleEnterExit->isSit)
        hit = castFrom({hit->point + ray.direction * 0.01f, ray.direction}, length - hit->distance, filter);

    // Nor must the air above the bin, or over a station's top, hide a box that has landed there.
    if (hit && isAirOver(*hit) && !GameEvents::isHoldingItem)
        if (const auto solid = castFrom(ray, length, {.layers = layerMask, .ignore = &object()});
            solid && solid->object().tag == "itemBox")
            hit = solid;
    return hit ? &hit->object() : nullptr;
}

bool RaycastController::isInSight(const Object& box, const Vec3& from) const {
    const Extent shape = box.get<BoxCollider>().bounds();
    const Vec3 middle = (shape.low + shape.high) / 2.f;
    const float apart = glm::distance(from, middle);
    if (apart < 1e-3f)
        return true;
    const Ray line{from, (middle - from) / apart};
    const float reached = entryInto(shape, line, apart).value_or(apart);
    const auto hit = physics().raycast(line, reached, {.layers = layerMask, .ignore = &object()});
    // Another box of the same pile does not hide it: that one is reached for first.
    return !hit || hit->object().isAtOrBelow(box) || hit->object().tag == "itemBox";
}

Object* RaycastController::boxBelow(const Ray& ray, float length, const Object& eye) const {
    constexpr float reach = 2.6f;   ///< From the character's feet, across the floor.
    constexpr float margin = 0.15f; ///< Round its sides.
    constexpr float sweep = 1.1f;   ///< Of the room over it, from its bottom.
    constexpr float atFeetReach = 1.3f;
    constexpr float touching = 0.9f; ///< From the feet: a box this near is meant whichever way the view turns.
    const float facingCosine = cosDegrees(50);
    constexpr float underCrosshair = 0.75f; ///< Metres to the side of the crosshair's upright, as far as the shoulder.
    const auto ground = physics().raycast(ray, length, {.layers = layerMask, .ignore = &object()});
    const float open = ground ? ground->distance + 0.3f : length;
    Object* found = nullptr;
    for (const BoxHandler* box : world().findAll<BoxHandler>()) {
        const Object& thing = box->object();
        const auto* solid = thing.find<BoxCollider>();
        if (box->isPickup || !box->CanPickup || !thing.isActive() || !solid || !solid->isRunning() ||
            glm::length(level(thing.position() - object().position())) > reach)
            continue;
        Extent shape = solid->bounds();
        shape.low -= Vec3(margin, 0, margin);
        shape.high = Vec3(shape.high.x + margin, std::max(shape.high.y, shape.low.y + sweep), shape.high.z + margin);
        // One at the feet hides behind the head, but someone who stands over it and faces it means it.
        const Vec3 toBox = level(thing.position() - object().position());
        // So does one beside or behind them that the view shows straight below the crosshair, as it does a box that
        // the lens looks down on past the character's back: the view can turn no lower to put the crosshair on it.
        const Vec3 inView = glm::inverse(eye.rotation()) * (thing.position() - eye.position());
        const bool belowCrosshair = inView.z > 0 && inView.y < 0 && std::abs(inView.x) < underCrosshair;
        const bool atFeet = glm::length(toBox) < touching ||
                            (glm::length(toBox) < atFeetReach &&
                             (belowCrosshair || glm::dot(normalizedOrZero(toBox),
                                                         normalizedOrZero(level(ray.direction))) > facingCosine));
        // However near, one on the far side of a window, a wall or a shelf is out of reach.
        if ((atFeet || entryInto(shape, ray, open)) && (!found || thing.position().y > found->position().y) &&
            isInSight(thing, object().position() + chest))
            found = &const_cast<Object&>(thing);
    }
    return found;
}

Object* RaycastController::castAround(const Object& eye, float behind,
                                      const std::function<bool(const Object*)>& wanted) const {
    constexpr float rings[] = {3, 6, 9}; ///< Degrees from the crosshair.
    constexpr int spokes = 8;
    for (const float ring : rings)
        for (int spoke = 0; spoke < spokes; ++spoke) {
            const float round = 360.0f * float(spoke) / spokes;
            const Vec3 way =
                eye.rotation() * euler(ring * sinDegrees(round), ring * cosDegrees(round), 0) * worldForward;
            if (Object* found = cast({eye.position() + way * behind, way}, maxDistance - behind); wanted(found))
                return found;
        }
    return nullptr;
}

void RaycastController::PerformRaycast() {
    const Object& eye = playerCamera->object();
    // A camera behind the character looks past whatever it has been pulled in beside, and nobody means to point at
    // that: the crosshair's line is followed from where it comes level with the character.
    const float behind = std::max(0.0f, glm::dot(object().position() + chest - eye.position(), eye.forward()) - 0.4f);
    Object* target = cast({eye.position() + eye.forward() * behind, eye.forward()}, maxDistance - behind);
    // What stands right in front of the character can be hidden behind its head, with the crosshair beside it on
    // the wall. Where the crosshair offers nothing, the character's own eyes find it, looking the same way.
    const bool isBehind = object().get<BasicBehaviour>().switchControl == SwitchControl::Tps;
    // What the crosshair itself rests on is offered from as far as the ray goes; the helps below reach less far.
    if (!isLookTarget(target))
        target = nullptr;
    if (!target && isBehind)
        if (Object* ahead = cast({object().position() + eyes, eye.forward()}, armsReach); isOffered(ahead))
            target = ahead;
    // A view that swings round the character moves what is near it less than the thumb expects, so the dot comes
    // near a thing more easily than on to it: there, what lies just beside the crosshair counts too, the nearest first.
    if (!target && isBehind)
        target = castAround(eye, behind, [this](const Object* found) { return isOffered(found) && hasOffer(*found); });
    // Nor does it move the dot off a shelf, or a bare tag, on to the product's tag just beside it: where what the
    // crosshair lies on offers nothing, a tag beside it that does comes first.
    if (target && isBehind && !hasOffer(*target))
        if (Object* tag = castAround(eye, behind, [this](const Object* found) {
                return found && found->tag == "PriceTag" && hasOffer(*found);
            }))
            target = tag;
    // A box on the floor is small and low, and the view that swings down to it moves it up the screen more slowly
    // than the thumb expects: the room over a loose box within reach counts as the box, before anything that the
    // crosshair lies on and that offers nothing.
    if ((!target || !hasOffer(*target)) && isBehind && !GameEvents::isHoldingItem)
        if (Object* box = boxBelow({eye.position() + eye.forward() * behind, eye.forward()}, maxDistance - behind, eye))
            target = box;
    // Someone standing on the till's own spot is there to serve, and so close to it that a view swinging round them
    // brings it to the crosshair far more slowly than the thumb expects, or looks down past their back on to it:
    // there, the till in view is enough.
    if (!target && !GameEvents::isHoldingItem)
        target = stationUnderfoot();
    // With full hands a price tag offers nothing, so it must not hide the shelf that it hangs on.
    if (target && target->tag == "PriceTag" && GameEvents::isHoldingItem)
        target = &componentOf<ItemSheft>(*target).object();
    withdrawOffers(target);
    const bool isNew = std::exchange(lastTarget, target) != target;
    if (!target)
        return;

    const std::string& tag = target->tag;
    if (tag == "itemBox")
        offerBox(componentOf<BoxHandler>(*target), isNew);
    else if (tag == "Shelf")
        offerShelf(componentOf<ItemSheft>(*target));
    else if (tag == "PriceTag")
        offerPriceTag(componentOf<PriceTagController>(*target));
    else if (tag == "Dustbin")
        offerBin(componentOf<pantry::Dustbin>(*target));
    else if (tag == "ShopOpen")
        offerDoor(componentOf<ShopOpenClose>(*target));
    else if (tag == "cashCounter" || tag == "Computer")
        offerStation(componentOf<OnScreenView>(*target));
    else if (tag == "BiCycleEnterExit")
        offerBicycle();
}

bool RaycastController::hasOffer(const Object& target) const {
    if (target.tag == "Shelf")
        return boxHandler && boxHandler->isPickup;
    if (target.tag == "PriceTag")
        return !GameEvents::isHoldingItem && componentOf<PriceTagController>(target).Product != ShopItem::None;
    if (target.tag == "Dustbin")
        return boxHandler && boxHandler->isRubbish();
    return true;
}

bool RaycastController::isOffered(const Object* target) const {
    if (!isLookTarget(target))
        return false;
    if (target->tag != "cashCounter" && target->tag != "Computer")
        return true;
    const OnScreenView* station = target->findAbove<OnScreenView>();
    return !station || station == OnScreenView::inUse || isWithinReach(*station);
}

// Measured from the character, since the camera may stand well behind it, and across the floor to the station's
// nearest solid edge, since the counter is long and its till may be at either end of what is in view.
bool RaycastController::isWithinReach(const OnScreenView& station) const {
    const Vec2 feet{object().position().x, object().position().z};
    float nearest = std::numeric_limits<float>::max();
    for (const auto& part : station.object().components()) {
        const auto* solid = dynamic_cast<const Collider*>(part.get());
        if (!solid || solid->isTrigger || !solid->isRunning())
            continue;
        const Extent box = solid->bounds();
        const Vec2 low{box.low.x, box.low.z}, high{box.high.x, box.high.z};
        nearest = std::min(nearest, glm::distance(feet, glm::clamp(feet, low, high)));
    }
    return nearest <= stationReach;
}

Object* RaycastController::stationUnderfoot() const {
    for (OnScreenView* station : world().findAll<OnScreenView>()) {
        const Object* spot = station->PlayerDes.get();
        if (spot && !station->isView && station->object().isActive() &&
            glm::length(level(spot->position() - object().position())) <= onSpot && isInView(*station) &&
            isOffered(&station->object()))
            return &station->object();
    }
    return nullptr;
}

bool RaycastController::isInView(const OnScreenView& station) const {
    constexpr int across = 6, deep = 3; ///< Points of the top looked for.
    // A sliver at the very edge, or under the controls along it, is not what anyone looks at.
    const Vec2 screen = device().screenSize, inset = Vec2(0.12f * screen.y);
    for (const auto& part : station.object().components()) {
        const auto* solid = dynamic_cast<const Collider*>(part.get());
        if (!solid || solid->isTrigger || !solid->isRunning())
            continue;
        const Extent box = solid->bounds();
        for (int i = 0; i <= across; ++i)
            for (int j = 0; j <= deep; ++j) {
                const Vec3 point{blend(box.low.x, box.high.x, float(i) / across), box.high.y,
                                 blend(box.low.z, box.high.z, float(j) / deep)};
                if (const std::optional<Vec2> shown = playerCamera->toScreen(point);
                    shown && glm::all(glm::greaterThanEqual(*shown, inset)) &&
                    glm::all(glm::lessThanEqual(*shown, screen - inset)))
                    return true;
            }
    }
    return false;
}

void RaycastController::TaptoPick(Vec2 screenPosition) {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const Ray ray = camera->rayThrough(screenPosition);
    const Object* target = cast(ray, maxDistance);
    if (!target || target->tag == "Glass") {
        // Something that a tap works on, but out of reach, says so rather than doing nothing at all.
        // Through a window it says why, since a step closer would not do.
        const Object* met = cast(ray, sightOfTaps);
        if (const Object* far = cast(ray, sightOfTaps, true); far && answersTaps(*far))
            tell(met && met->tag == "Glass" ? behindGlass : tooFar);
        return;
    }

    if (target->tag == "PriceTag" && GameEvents::isHoldingItem &&
        componentOf<PriceTagController>(*target).Product != ShopItem::None) {
        tell(handsFull);
    } else if (target->tag == "itemBox" && !GameEvents::isHoldingItem) {
        withdrawBox();
        aimAtBox(componentOf<BoxHandler>(*target));
        if (rayBox->CanPickup && !rayBox->isBehindSomebody())
            rayBox->OnPickBox();
    } else if (target->tag == "PriceTag" && !GameEvents::isHoldingItem) {
        if (const ShopItem kind = componentOf<PriceTagController>(*target).Product; kind != ShopItem::None) {
            tappedTag = true;
            hud().ChangePriceProduct(kind);
            hud().showPricePanel();
        }
    } else if (target->tag == "Dustbin" && boxHandler && boxHandler->isRubbish()) {
        dustbin = componentOf<pantry::Dustbin>(*target);
        Dustbin = true;
        dustbin->animator->setBool("Open", true);
        boxHandler->OnThrow();
        after(1, &RaycastController::CloseDustbin);
    } else if (target->tag == "ShopOpen") {
        shopOpenClose = componentOf<ShopOpenClose>(*target);
        GameReferance::instance->shopOpenClose->OnShopHandler();
    } else if (isStationOutOfReach(*target)) {
        tell(tooFar);
    }
}

// Within reach a station offers its button, and a tap on the desk or the counter itself needs no answer.
bool RaycastController::isStationOutOfReach(const Object& target) const {
    if (target.tag != "cashCounter" && target.tag != "Computer")
        return false;
    const OnScreenView* station = target.findAbove<OnScreenView>();
    return station && !OnScreenView::inUse && station->object().isActive() && !isWithinReach(*station);
}

bool RaycastController::answersTaps(const Object& target) const {
    if (target.tag == "itemBox")
        return !GameEvents::isHoldingItem && componentOf<BoxHandler>(target).CanPickup;
    if (target.tag == "PriceTag")
        return componentOf<PriceTagController>(target).Product != ShopItem::None;
    if (target.tag == "Dustbin")
        return boxHandler && boxHandler->isRubbish();
    return target.tag == "ShopOpen" || isStationOutOfReach(target);
}

/// A toast that goes by itself, unless something else has been said in it since.
void RaycastController::tell(std::string_view words) {
    const Ref<Text> toast = GameManager::Instance->PopmsgTXt;
    toast->text = words;
    toast->show();
    after(tellingTime, [toast, said = std::string(words)] {
        if (toast && toast->text == said)
            toast->hide();
    });
}

void RaycastController::aimAtBox(BoxHandler& box) {
    rayBox = box;
    GameEvents::IsHoldingCarate = box.object().name == "EmptyCrate";
}

bool RaycastController::carriesCrate() const {
    return boxHandler && boxHandler->isEmptyCrate && boxHandler->isPickup;
}

} // namespace pantry
