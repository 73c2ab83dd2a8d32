#pragma once

#include "engine/core/Object.h"

#include <optional>

namespace pantry {

class BoxHandler;
class Button;
class Camera;
class Dustbin;
class ItemSheft;
class OnScreenView;
class PriceTagController;
class ShopOpenClose;

/// A character's eyes. Whatever lies under the crosshair is outlined and offers its button, and whatever lies
/// under a tap is acted on at once. A target is known by the tag of the collider's object, and its component is
/// there or above.
class RaycastController : public Component {
public:
    float maxDistance = 6; ///< From the camera.
    /// Metres from the character's feet to the nearest edge of a station, across the floor, within which the helps
    /// beside the crosshair offer it: at its marked spot or within arm's reach of it, but not from across the shop.
    float stationReach = 2.6f;
    /// Metres from a station's marked floor spot within which it counts as stood on.
    float onSpot = 0.5f;
    std::vector<std::string> layersToIgnore{"Ignore"};

    Ref<BoxHandler> boxHandler; ///< The box picked up last.
    bool Dustbin = false;       ///< A throw now would go into `dustbin`.

    // The last of each that was looked at.
    Ref<BoxHandler> rayBox;
    Ref<ItemSheft> itemSheft;
    Ref<PriceTagController> priceTagController;
    Ref<pantry::Dustbin> dustbin;
    Ref<ShopOpenClose> shopOpenClose;
    Ref<OnScreenView> onScreenView;

    /// That of the selected character.
    static RaycastController& current();

    void PerformRaycast();
    void TaptoPick(Vec2 screenPosition);
    /// Undoes what looking at the bin did.
    void CloseDusbin();
    /// Shuts the lid.
    void CloseDustbin();

    void onEnable() override;
    void onDisable() override;
    void onFirstFrame() override;
    void onFrame() override;

private:
    /// A button that stands offered, bound to a component of the target. It is bound once, when the offer is made,
    /// and made again only once something else has hidden the button or taken that listener.
    struct Offer {
        Ref<Button> button;
        Ref<Component> owner; ///< Of the action.
    };

    /// What the look meets first, or with `throughGlass` what is seen first: a window stops the one and not the other.
    Object* cast(const Ray& ray, float length, bool throughGlass = false) const;
    /// Whether nothing solid but another box stands between `from` and the box: no window, wall or shelf.
    bool isInSight(const Object& box, const Vec3& from) const;
    /// A look target that may be offered from where the character stands.
    bool isOffered(const Object* target) const;
    bool isWithinReach(const OnScreenView& station) const;
    /// The station whose marked floor spot the character stands on, while its top shows on the screen; null
    /// otherwise.
    Object* stationUnderfoot() const;
    /// Whether some of the top of the station's solid shape lies within the character's view.
    bool isInView(const OnScreenView& station) const;
    /// A box lying within reach whose look shape the ray passes through: the room over it that a glance sweeps across
    /// on the way down to it. Of a pile, the top one.
    Object* boxBelow(const Ray& ray, float length, const Object& eye) const;
    /// Whether looking at a target offers a button now: a shelf offers one only to full hands, a tag only to empty
    /// ones and for a product.
    bool hasOffer(const Object& target) const;
    /// The look target nearest the crosshair, within a few degrees of it, that passes `wanted`; null if there is none.
    Object* castAround(const Object& eye, float behind, const std::function<bool(const Object*)>& wanted) const;

    bool stands(const Button& button, const Component& owner) const;
    /// Shows the button and binds it to an action of `owner`, unless that offer stands already.
    void offer(Button& button, Component& owner, Action action);
    /// Whether the button was on offer.
    bool withdraw(Button& button);

    void offerBox(BoxHandler& box, bool isNew);
    void offerShelf(ItemSheft& shelf);
    void offerPriceTag(PriceTagController& tag);
    void offerBin(pantry::Dustbin& bin);
    void offerDoor(ShopOpenClose& door);
    void offerStation(OnScreenView& station);
    void offerBicycle();

    /// Takes back every offer but that of the target, which may be null.
    void withdrawOffers(const Object* target);
    void withdrawBox();
    void withdrawShelf();
    void withdrawPriceTag();
    void withdrawBin();
    void withdrawDoor();
    void withdrawStation();
    void withdrawBicycle();

    /// Whether a tap on it, within reach, would do something now, or it is a station that is out of reach.
    bool answersTaps(const Object& target) const;
    /// A station used from where the player stands, not from where the crosshair meets it.
    bool isStationOutOfReach(const Object& target) const;
    void tell(std::string_view words);
    void aimAtBox(BoxHandler& box);
    bool carriesCrate() const;

    Ref<Camera> playerCamera;
    std::vector<Offer> offers;
    // The marks on the buttons, found once.
    Ref<Object> throwArrow, placeArrow, doorOpens, doorCloses;
    LayerMask layerMask = allLayers;
    Ref<Object> lastTarget;
    bool Open = false; ///< Looking has opened the lid.
    bool shelfOutlined = false;
    bool tappedTag = false; ///< A tap has loaded the price panel, perhaps with another product than the crosshair's.
};

} // namespace pantry
