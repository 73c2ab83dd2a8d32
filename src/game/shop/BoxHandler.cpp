#include "game/shop/BoxHandler.h"

#include "engine/animation/Animator.h"
#include "engine/core/NumberText.h"
#include "engine/navigation/MakesWay.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/hud/ShowMsgHandler.h"
#include "game/shop/ItemBox.h"
#include "game/shop/OutlineHandler.h"
#include "game/shop/RaycastController.h"
#include "game/sound/SoundHandler.h"
#include "game/state/GameEvents.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/TutorailMadeBykelm.h"

#include <limits>

namespace pantry {
namespace {

constexpr float carriedMass = 1;
/// Too heavy for a passer-by to kick around.
constexpr float restingMass = 500;
constexpr float throwForce = 200;

void setHandsFull(bool full) {
    GameEvents::isHoldingItem = full;
    GameManager::Instance->setCrosshair(colors::white);
    GameManager::Instance->setCarryPose(full);
    playEffect(SoundClips::BoxDrop);
}

/// In the hands a box tilts with the view and reaches through walls. It is let go level, and turned round the carrier
/// to a side where there is room, or it could end up where nobody can get at it.
Pose clearOfWalls(const Object& box) {
    constexpr float halfWidth = 0.25f;
    /// A box drawn back to the chest, against a wall, is let go at least this far out, to a side where there is room.
    constexpr float nearest = 0.5f;
    const Object& carrier = GameManager::Instance->character();
    const Vec3 held = level(box.position() - carrier.position());
    const Vec3 chest = box.position() - held;
    const Vec3 reach = glm::length(held) < nearest ? normalizedOrZero(level(box.forward())) * nearest : held;
    const float heading = yawOf(box.forward());
    for (const float turn : {0, 60, -60, 120, -120, 180}) {
        const Vec3 way = euler(0, turn, 0) * reach;
        if (!physics().sphereCast({chest, normalizedOrZero(way)}, halfWidth, glm::length(way), {.ignore = &carrier}))
            return poseAt(chest + way, heading + turn);
    }
    return poseAt(chest, heading);
}

void tellTutorial(Ref<Object> boxInHand) {
    if (!tutorialDone() && TutorailMadeBykelm::instace)
        TutorailMadeBykelm::instace->itemBox = boxInHand;
}

} // namespace

void BoxHandler::OnPickBox() {
    if (GameEvents::isHoldingItem || binned)
        return;
    OutlineHandler::of(*this).Width(0);
    RaycastController::current().boxHandler = this;
    logInfo("got box");
    setHandsFull(true);
    isPickup = true;
    takeButtons();
    tellTutorial(object());

    if (const auto spot = GameReferance::instance->vehicleEnterExit)
        spot->setArmed(isEmptyCrate);
    DliveryController::Instance->VehicleDirection->show();
    if (const ItemBox* contents = object().find<ItemBox>(); contents && !std::exchange(collected, true)) {
        // It leaves the parcels owed and joins the boxes kept in the same frame, so it is saved as one or the other.
        // The first lesson's own box is not kept: the lesson gives it again whenever it resumes.
        GameManager::Instance->DeleteLoadParcel(parcelNameOf(contents->product.product));
        if (const auto tutor = TutorailMadeBykelm::instace; !tutor || tutor->ProductCrate != &object())
            GameManager::Instance->keepBox(*this);
    }
    remember();
    GameManager::AdsFunction.raise();

    retireBinAdvice();
    setSolid(false);
    object().get<Body>().isKinematic = true;
    start(ChangeWeight(carriedMass));
    tween::stopAll(object()); // It may still be sliding off the truck.
    lift = tween::move(object(), GameManager::Instance->holdPoint().position(), 0.25f)
               .ease(Ease::Linear)
               .then(*this, &BoxHandler::onReachedHands);
}

bool BoxHandler::isBehindSomebody() {
    constexpr float clearance = 0.5f; // Half a body's width, and half a box's.
    // One judged to stand between is out of the way only once clearly so: a walker's figure sways by a few
    // centimetres as it stands, and the offer would come and go with it, too fast to be tapped.
    constexpr float clearlyOut = 0.1f;
    // One who stands level with the box, or beyond it, is not on the way up to the hands: the box rises away from
    // them, and they give ground to it as it comes.
    constexpr float levelWith = 0.25f; // Half a box's width.
    const Vec3 from = level(object().position());
    const Vec3 way = level(GameManager::Instance->holdPoint().position()) - from;
    const float reach = glm::length(way);
    // How far off the way up somebody stands; one level with the box by `slack` or more is off it altogether.
    const auto offTheLift = [&](const InTheWay& room, float slack) {
        const Vec3 at = level(room.object().position()) - from;
        const float ahead = reach > 0 ? glm::dot(at, way) / reach : 0;
        if (ahead < levelWith - slack)
            return std::numeric_limits<float>::infinity();
        return glm::distance(at, way * clamp01(ahead / reach));
    };
    const InTheWay* nearest = nullptr;
    float nearestOff = clearance;
    for (const InTheWay* room : InTheWay::allRunning()) {
        const Object* above = room->object().parent();
        if (room->isWaitedOut || !above || !above->find<MakesWay>())
            continue;
        if (&room->object() == between.get() && offTheLift(*room, clearlyOut) < clearance + clearlyOut)
            return true;
        const float off = offTheLift(*room, 0);
        if (off < nearestOff) {
            nearest = room;
            nearestOff = off;
        }
    }
    between = nearest ? &nearest->object() : nullptr;
    return nearest != nullptr;
}

/// A box in the hands is part of whoever carries it: walkers go round it at any height, and wait for it as they wait
/// for its carrier. Lying about, it is something low that they edge past.
void BoxHandler::onLateFrame() {
    InTheWay* room = object().find<InTheWay>();
    if (!room)
        return;
    room->isReachedFor = !isPickup && RaycastController::current().rayBox == this;
    if (room->isWaitedOut == isPickup)
        return;
    constexpr float aboveTheHead = 2.2f;
    if (isPickup)
        lyingHeight = std::exchange(room->highest, aboveTheHead);
    else
        room->highest = lyingHeight;
    room->isWaitedOut = room->isCarried = isPickup;
}

void BoxHandler::takeButtons() {
    buttonOwner = this;
    hud().btn_Open->onClick.listen(*this, [this] { OpenBox(true); });
    hud().btn_Close->onClick.listen(*this, [this] { OpenBox(false); });
    if (ItemBox* contents = object().find<ItemBox>())
        hud().btn_Place->onClick.listen(*contents, &ItemBox::OnItemPlace);
    hud().btn_Pick->onClick.clear();
    hud().btn_Pick->hide();
    hud().btn_Checkin->hide();
}

void BoxHandler::onReachedHands() {
    object().attachTo(GameManager::Instance->holdPoint());

    if (DliveryController& delivery = *DliveryController::Instance; isEmptyCrate) {
        delivery.DeliveryCreateArrow->hide();
        if (delivery.DeliveryCallProgress) {
            logInfo("Timer Stop");
            delivery.Timer = false;
        }
    }
    if (const ItemBox* contents = object().find<ItemBox>(); contents && !contents->isEmpty) {
        logInfo("OnPickBox having item");
        showObjective(shelfAdvice());
    }

    hud().btn_Throw->show();
    hud().btn_Throw->object().child("Arrow").hide();
    hud().btn_Throw->onClick.listen(*this, &BoxHandler::OnThrow);
    GameManager::AdsFunction.raise();

    if (CanOpen)
        return OpenBox(true);
    _isBoxOpen = true;
    hud().btn_Open->hide();
    hud().btn_Close->hide();
    if (tutorialDone()) {
        ShowMsgHandler::instance->ShowPickUpBucket = false;
        refreshObjective();
    }
}

void BoxHandler::OpenBox(bool isOpen) {
    logInfo("Box {}", trueOrFalse(isOpen));
    _isBoxOpen = isOpen;
    boxAnim->setBool("isOpen", isOpen);
    playEffect(SoundClips::BoxOpen);
    hud().btn_Open->setShown(!isOpen);
    hud().btn_Close->setShown(isOpen);
}

void BoxHandler::OnThrow() {
    if (binned)
        return;
    lift.stop();
    CanPickup = true;
    setHandsFull(false);
    object().setParent(nullptr);

    if (const RaycastController& eyes = RaycastController::current(); eyes.Dustbin && isRubbish()) {
        start(DestroyBox(eyes.dustbin));
    } else {
        Body& body = object().get<Body>();
        body.isKinematic = false;
        body.stop();
        object().setPose(clearOfWalls(object()));
        setSolid(true);
        body.addForce(object().forward() * throwForce);
        adviseAfterThrow();
    }

    remember();
    DliveryController::Instance->Reset(); // Nothing is taken into a crate that lies on the floor.
    if (DliveryController::Instance->DeliveryCallProgress)
        DliveryController::Instance->Timer = true;
    if (const auto spot = GameReferance::instance->vehicleEnterExit; spot && spot->isSit)
        spot->setArmed(true); // The ride was only put off while the hands were full.
    start(ChangeWeight(restingMass));
    DisableListners();
}

void BoxHandler::adviseAfterThrow() {
    const ItemBox* contents = object().find<ItemBox>();
    if (!contents)
        return;
    if (contents->isEmpty) {
        after(2, &BoxHandler::CheckBoxDestoryied);
    } else {
        logInfo("OnThrow");
        showObjective("Minimize waste, Maximize value." + highlighted("Pick the box") + " and place items in Shelf");
    }
}

void BoxHandler::CheckBoxDestoryied() {
    if (!object().isActive())
        return;
    GameManager::Instance->PopmsgTXt->text = binAdvice;
    GameManager::Instance->PopmsgTXt->show();
    refreshObjective();
    after(readingTime, &BoxHandler::retireBinAdvice);
}

/// A toast, not a sign: it goes once read, or once the box is in the hands again.
void BoxHandler::retireBinAdvice() {
    if (Text& toast = *GameManager::Instance->PopmsgTXt; toast.text == binAdvice)
        toast.hide();
}

void BoxHandler::settle() {
    freeFromScenery();
    if (collected && !isPickup && glm::distance(object().position(), savedAt) > 0.1f)
        remember();
}

/// Saves the kept boxes again at the end of the frame.
void BoxHandler::remember() const {
    if (!collected || !GameManager::Instance)
        return;
    savedAt = object().position();
    GameManager::Instance->boxesChanged();
}

int BoxHandler::unitsLeft() const {
    const ItemBox* contents = object().find<ItemBox>();
    if (!contents || contents->isEmpty || binned)
        return 0;
    return std::max(int(contents->items.size()) - contents->Itemcounter, 0);
}

std::optional<Vec3> BoxHandler::lyingAt() const {
    if (isPickup || object().parent())
        return {};
    return object().position();
}

int BoxHandler::keepWith(int units) {
    collected = true;
    ItemBox& contents = object().get<ItemBox>();
    const int full = int(contents.items.size());
    contents.Itemcounter = std::clamp(full - units, 0, full);
    for (int gone = 0; gone < contents.Itemcounter; ++gone)
        contents.items[gone]->destroy();
    return full - contents.Itemcounter;
}

/// Squeezed between a fixture and a wall, a box can end up inside one of them, out of everybody's reach.
void BoxHandler::freeFromScenery() {
    Body& body = object().get<Body>();
    const Vec3 place = object().position();
    const auto encloses = [place](const Collider* scenery) { return scenery->contains(place); };
    if (body.isKinematic || !object().isActive() || std::ranges::none_of(physics().sceneryIn({place, place}), encloses))
        return;
    object().setPosition(navigation().nearestPoint(place) + worldUp * 0.6f);
    body.stop();
}

Routine BoxHandler::ChangeWeight(float mass) {
    co_await seconds(0.2f);
    object().get<Body>().mass = mass;
}

Routine BoxHandler::DestroyBox(Ref<Dustbin> bin) {
    binned = true;
    CanPickup = false;
    setSolid(false);
    object().get<Body>().isKinematic = true;
    tween::scale(object(), 0.2f, 0.5f);
    tween::move(object(), bin->Pos->position(), 0.5f).then(*this, [this, bin] { object().placeAt(*bin->Pos); });
    co_await seconds(0.5f);

    object().destroy();
    remember();
    refreshObjective();
    GameManager::Instance->PopmsgTXt->hide();
    if (const auto tutorial = TutorailMadeBykelm::instace; tutorial && tutorial->itemBox == &object())
        tellTutorial(nullptr);
}

void BoxHandler::DisableListners() {
    isPickup = false;
    if (buttonOwner != this || !GameplayUI::instance)
        return;
    buttonOwner = nullptr;
    for (const Ref<Button>& button :
         {hud().btn_Throw, hud().btn_Place, hud().btn_Close, hud().btn_Open, hud().btn_Pick}) {
        button->hide();
        button->onClick.clear();
    }
}

void BoxHandler::ClearCrate() {
    for (pantry::boxSpace& slot : boxSpace)
        if (!std::exchange(slot.isEmpty, true) && !slot.space->children().empty())
            slot.space->child(0).destroy();
}

void BoxHandler::AssignAgainAfterCharSelect() {
    itemHolder = GameManager::Instance->holdPoint();
}

void BoxHandler::setSolid(bool solid) const {
    object().get<BoxCollider>().setEnabled(solid);
}

bool BoxHandler::isRubbish() const {
    const ItemBox* contents = object().find<ItemBox>();
    return contents && contents->isEmpty && !binned;
}

void BoxHandler::onTriggerEnter(Collider&) {
    if (CanPickup || binned)
        return;
    hud().btn_Pick->hide();
    isPickup = false;
}

// The look ray puts back whatever still applies later in the same frame.
void BoxHandler::onTriggerExit(Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag == "Shelf" || tag == "Player")
        hud().btn_Pick->onClick.clear();
    if (tag == "Player" || (tag == "Shelf" && GameEvents::isHoldingItem))
        hud().btn_Pick->hide();
    if (tag == "Shelf" && GameEvents::isHoldingItem)
        hud().btn_Place->hide();
    if (tag == "Dustbin" && !isEmptyCrate)
        hud().btn_Throw->object().child("Arrow").hide();
    // Or each passer-by who brushes a parcel outside would snatch the take buttons from under the finger.
    if (isEmptyCrate)
        DliveryController::Instance->Reset();
}

} // namespace pantry
