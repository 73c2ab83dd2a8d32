#include "content/animations/FreeArm.h"
#include "content/animations/KeepsPace.h"
#include "content/models/Checkout.h"
#include "content/models/MoodBubbles.h"
#include "content/models/Person.h"
#include "content/scenes/ShopPlan.h"
#include "content/scenes/TownPlan.h"
#include "content/shop/Trade.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Watchers.h"
#include "engine/core/World.h"
#include "engine/navigation/Agent.h"
#include "engine/navigation/MakesWay.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshView.h"
#include "game/checkout/PaymentHandler.h"
#include "game/customers/CheckCustomer.h"
#include "game/customers/Customer.h"
#include "game/customers/CustomerSpawner.h"
#include "game/customers/MoodBubble.h"
#include "game/customers/NextCustomerDetector.h"
#include "game/state/GameManager.h"

namespace pantry {
namespace {

/// The gate stays shut while the queue is within one of this. The lanes beyond are for those already inside.
constexpr int queueCapacity = 4;

/// The meshes that every shopper shares.
struct Props {
    MeshPtr basket = models::basket(palette::accent);
    MeshPtr bag = models::fullBag();
    MeshPtr card = models::bankCard(palette::blue);
    MeshPtr cash = models::fanOfNotes();
    MoodBubble::Signs moods{models::happyBubble(), models::delightedBubble(), models::angryBubble()};
};

Object& addProp(Object& hand, std::string name, MeshPtr mesh) {
    Object& prop = hand.addChild(std::move(name));
    prop.add<MeshView>(std::move(mesh));
    prop.hide();
    return prop;
}

/// Held out to be tapped, by its tag. The target is far bigger than the thing.
Object& addTender(Object& hand, std::string tag, MeshPtr mesh) {
    Object& tender = addProp(hand, tag, std::move(mesh));
    tender.tag = std::move(tag);
    tender.layer = layerNamed("Ignore");
    tender.setLocalPose({{0, 0.08f, 0.07f}, euler(-15, 0, 0)});
    tender.add<SphereCollider>(0.24f).isTrigger = true;
    auto& outline = tender.add<Outline>();
    outline.color = palette::white;
    outline.width = 4;
    return tender;
}

/// A basket or a bag is as solid as the body that carries it, to whatever that body stops: the player's character
/// walks into it, not through it, and stops a little short, where a swinging hand would brush it. But as its shopper
/// walks past the character where it stands, a solid one would shove the character along: then it is not solid.
Object& addLoad(Object& hand, std::string name, MeshPtr mesh, const Agent& agent) {
    Object& load = addProp(hand, std::move(name), std::move(mesh));
    const Bounds& drawn = load.get<MeshView>().mesh->bounds;
    auto& solid = load.add<BoxCollider>(drawn.size() + 0.06f, drawn.center());
    solid.blocks = townPlan::ridersLayer() | townPlan::peopleLayer();
    load.add<EveryFrame>([&solid, &agent] {
        constexpr float still = 0.05f;
        const auto isStill = [](Vec3 velocity) { return glm::length(level(velocity)) < still; };
        const Body* player = GameManager::Instance ? GameManager::Instance->character().find<Body>() : nullptr;
        solid.setEnabled(isStill(agent.velocity()) || !player || !isStill(player->velocity));
    });
    return load;
}

void addBelongings(Customer& shopper, const Props& props) {
    Object& left = addGrip(shopper.object(), skeleton::Left, "Carrying");
    shopper.object().add<FreeArm>(shopper.object().get<Animator>(), left);
    shopper.Bag = addLoad(left, "Bag", props.bag, *shopper.agent);
    shopper.Basket = addLoad(left, "Basket", props.basket, *shopper.agent);
    for (const float z : {0.135f, 0.0f, -0.135f}) {
        Object& anchor = shopper.Basket->addChild("Anchor", {0, models::basketFloor + 0.06f, z}, euler(0, 90, 0));
        anchor.setLocalScale(0.55f);
        shopper.placePosition.emplace_back(anchor);
    }

    Object& right = addGrip(shopper.object(), skeleton::Right, "Offering");
    shopper.CreditCard = addTender(right, "Card", props.card);
    shopper.Cash = addTender(right, "Cash", props.cash);
    // The notes are those it hands over, as the till's display will say.
    shopper.Cash->add<Visibility>().shown = {*shopper.Cash, [&shopper, &view = shopper.Cash->get<MeshView>()] {
                                                 if (shopper.cashHeldOut > 0)
                                                     view.mesh = models::fanOfNotes(
                                                         PaymentHandler::notesMaking(int(shopper.cashHeldOut)));
                                             }};
}

void addVoice(Customer& shopper, sounds::Voice voice) {
    shopper.object().add<AudioSource>();
    shopper.HappyClips = sounds::happy(voice);
    shopper.AngeryClips = sounds::angry(voice);
    shopper.HappyExtraCash = sounds::extraHappy(voice);
}

/// At knee height, below the counter and out of the way of taps. Its own body keeps its contacts from the shopper.
void addLookAhead(Customer& shopper) {
    Object& ahead = shopper.object().addChild("LookAhead", {0, 0.4f, 0.6f});
    ahead.layer = layerNamed("Ignore");
    ahead.add<Body>().isKinematic = true;
    ahead.add<SphereCollider>(0.08f).isTrigger = true;
    ahead.add<NextCustomerDetector>().customer = shopper;
}

/// A basket or a bag hangs out past the elbow: with either in hand, a shopper is passed with that much more room.
class WiderWhenLaden final : public Component {
public:
    WiderWhenLaden(InTheWay& width, const Customer& shopper) : width(width), shopper(shopper) {}

    void onFrame() override { width->radius = shopper->Basket->isShown() || shopper->Bag->isShown() ? laden : bare; }

    static constexpr float bare = 0.38f, laden = 0.8f;

private:
    Ref<InTheWay> width;
    Ref<const Customer> shopper;
};

/// Who a shopper is dressed as.
struct Wearing final : Component {
    explicit Wearing(const Look& look) : look(&look) {}
    const Look* look;
};

/// A template's own look, or, while someone wearing it is still about, the next look that nobody is wearing: the
/// same person is never seen in two places at once.
const Look& lookFor(std::size_t own) {
    const std::span<const Look> looks = cast::shoppers();
    const std::vector<Wearing*> about = world().findAll<Wearing>();
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const Look& look = looks[(own + i) % looks.size()];
        if (std::ranges::none_of(about, [&](const Wearing* each) { return each->look == &look; }))
            return look;
    }
    return looks[own];
}

void buildShopper(Object& person, const Look& look, const Props& props) {
    person.tag = "Customer";
    person.layer = layerNamed("Ignore");
    person.add<Body>().isKinematic = true;
    // Only a trigger: a solid shopper would shove the player and the parcels through walls.
    person.add<CapsuleCollider>(0.25f, 1.6f, Vec3(0, 0.8f, 0)).isTrigger = true;
    Object& figure = person.addChild("Figure");
    buildPerson(figure, look);
    person.add<Wearing>(look);
    auto& width = figure.add<InTheWay>(WiderWhenLaden::bare);
    // But the bicycle and the player's character, whose layer keeps it out of the look ray, meet the figure wherever
    // it has stepped, and its own body keeps that from the shopper's rules.
    figure.add<Body>().isKinematic = true;
    figure.add<CapsuleCollider>(0.25f, 1.6f, Vec3(0, 0.8f, 0)).blocks = townPlan::ridersLayer() | layerNamed("Ignore");
    auto& animator = person.add<Animator>(animations::shopper());

    auto& agent = person.add<Agent>();
    person.add<MakesWay>(agent, figure);
    person.add<KeepsPace>(animator, agent);
    auto& shopper = person.add<Customer>();
    shopper.agent = agent;
    shopper.idleStateTime = 6; // One who finds a shelf busy keeps the gate shut for this long.
    shopper.outline = person.add<Outline>();
    addBelongings(shopper, props);
    person.add<WiderWhenLaden>(width, shopper);
    addVoice(shopper, look.female ? sounds::Voice::Female : sounds::Voice::Male);
    addLookAhead(shopper);
    person.add<MoodBubble>(shopper, props.moods);
}

/// Knee high, so that it lies under every tap and look.
Object& addZone(Object& parent, std::string name, const townPlan::Area& area) {
    constexpr float height = 0.6f;
    Object& zone = parent.addChild(std::move(name), area.center(height / 2));
    zone.layer = layerNamed("Ignore");
    zone.add<BoxCollider>(area.size(height)).isTrigger = true;
    return zone;
}

Object& addSpot(Object& parent, std::string name, const Pose& pose) {
    return parent.addChild(std::move(name), pose.position, pose.rotation);
}

Object& addExit(Object& flow, Vec3 place) {
    const Vec2 middle{place.x, place.z};
    addZone(flow, "ExitZone", {middle - 0.2f, middle + 0.2f}).tag = "customerFinalPoint";
    return flow.addChild("Exit", place);
}

void addStreet(CustomerSpawner& spawner) {
    using namespace townPlan;
    Object& flow = spawner.object();
    spawner.SpawnPostion = {addSpot(flow, "FromWest", shopperSpawns[0].pose())};
    spawner.SpawnPostionRight = {addSpot(flow, "FromEast", shopperSpawns[1].pose())};
    spawner.FinalDestination = addExit(flow, shopperExits[1]);
    spawner.CustomerDesPointRight = addExit(flow, shopperExits[0]);

    // The entrance lies far enough inside for those who are turned away to pass it by.
    addZone(flow, "ShopFront", {{doorwayWest - 1.2f, -4}, {doorwayEast + 1.2f, -0.2f}}).tag = "CanShop";
    addZone(flow, "Enterance", {{doorwayWest - 1, 0.55f}, {doorwayEast + 1.5f, 0.7f}});
}

void addQueue(CustomerSpawner& spawner) {
    Object& flow = spawner.object();
    for (const shopPlan::Spot& lane : shopPlan::lanes)
        spawner.cashCounterLane.push_back({addSpot(flow, "Lane", lane.pose())});
    for (int i = 0; i < queueCapacity; ++i)
        spawner.CashCountPoints.push_back(spawner.cashCounterLane[i].position);
    spawner.CounterSpawnPos = addSpot(flow, "Restored", shopPlan::restoredShoppers.pose());
    spawner.checkCustomer = addZone(flow, "Queue", {{1.4f, 0.3f}, {6.4f, 4.1f}}).add<CheckCustomer>();
}

} // namespace

void buildShopperFlow() {
    auto& spawner = world().add("Shoppers").add<CustomerSpawner>();
    const Props props;
    const std::span<const Look> looks = cast::shoppers();
    for (std::size_t i = 0; i < looks.size(); ++i)
        spawner.Customers.push_back(
            {std::string(looks[i].name), [i, props](Object& person) { buildShopper(person, lookFor(i), props); }});
    addStreet(spawner);
    addQueue(spawner);
}

} // namespace pantry
