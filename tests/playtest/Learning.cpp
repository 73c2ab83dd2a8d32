#include "playtest/Learning.h"

#include "engine/render/MeshView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Text.h"
#include "game/delivery/DeliverOrder.h"
#include "game/delivery/DliveryController.h"
#include "game/delivery/VehicleEnterExit.h"
#include "game/hud/GameplayUI.h"
#include "game/shop/OnScreenView.h"
#include "game/shop/OutlineHandler.h"
#include "game/state/GameManager.h"
#include "game/state/GameReferance.h"
#include "game/state/SaveSystem.h"
#include "game/tutorial/OffScreenIndicator.h"
#include "game/tutorial/TutorailMadeBykelm.h"

#include <fstream>
#include <regex>

namespace pantry {
namespace {

constexpr float patience = 120;   ///< Seconds.
constexpr float boxReach = 1.0f;  ///< Metres across the floor from a box on it, within arm's reach.
constexpr float armsReach = 1.6f; ///< Metres across the floor from anything else, within reach.
/// Metres from something off to one side that the follower walks up to, and so comes to face it.
constexpr float facingReach = 1.3f;

/// The button with a golden rim round it, if a finger can reach one.
Object* pointedButton(const Player& player) {
    for (const Object* rim : Target("Rim").matches())
        if (const Button* button = rim->findAbove<Button>(); button && player.canTap(*button))
            return &button->object();
    return nullptr;
}

/// The target that the indicator shows, by its marker or by its arrow.
const IndicatorTarget* indicated() {
    for (const IndicatorTarget* target : world().findAll<IndicatorTarget>())
        if (target->isRunning() && (target->marker->isShown() || target->edgeBadge->isShown()))
            return target;
    return nullptr;
}

class Follower {
public:
    Follower(Player& player, const Pupil& pupil) : player(player), pupil(pupil) {}

    /// False if there is nothing to do but wait.
    bool act() { return press() || hangUp() || gesture() || ride() || go(); }

    void lookAtScreen(const std::string& situation) {
        if (!pupil.shots.empty() && seen.insert(lessonWords() + situation).second)
            player.shot(pupil.shots + "-" + std::regex_replace(situation, std::regex("\\W"), ""));
    }

private:
    bool press() {
        const Ref<Object> button = pointedButton(player);
        if (!button)
            return false;
        player.wait(0.25f);
        lookAtScreen(button->name);
        if (pointedButton(player) == button.get())
            player.tap(*button);
        approaches = 0;
        return true;
    }

    /// A call that no pointer asks to take comes between the pupil and the lesson: it is turned down.
    bool hangUp() {
        if (!callIsInTheWay(player) || !player.canTap("DeclineBtn"))
            return false;
        lookAtScreen("call");
        declineCall(player);
        return true;
    }

    bool gesture() {
        if (player.sees("LookArrow_Obj")) {
            pause("look");
            player.dragView(Target("LookArrow_Obj").matches().at(0)->findBelow<Swipe>()->way * 0.5f, 0.6f);
        } else if (player.sees("MoveArrow_Obj")) {
            pause("move");
            player.pushStick({1, 0});
            player.wait(0.6f);
            player.releaseStick();
        } else if (player.sees("ChangeItemPriceArrow") || player.sees("ChangeItemSliderArrow")) {
            pause("slider");
            player.slide("PriceSlider", 3);
        } else {
            return false;
        }
        return true;
    }

    bool ride() {
        const auto isAtHouse = [] {
            const auto house = GameReferance::instance->deliverOrder;
            return house && house->Camera->isShown();
        };
        if (isAtHouse()) {
            collectReceipt(player);
        } else if (bicycleSpot().onBike) {
            player.wait(1.2f);
            if (pointedButton(player))
                return true;
            lookAtScreen("ride");
            rideAlong(player, {.until = [&] { return !bicycleSpot().onBike || isAtHouse() || pointedButton(player); }});
        } else {
            return false;
        }
        return true;
    }

    /// Looks at the marker, and goes nearer each time that this offers nothing.
    bool go() {
        const IndicatorTarget* target = indicated();
        if (!target || !player.canSteer() || !player.canLook())
            return false;
        pause(target->object().name);
        const auto place = target->place();
        if (!place || indicated() != target || pointedButton(player) || !player.canLook())
            return true;

        const float distance = approaches++ % 2 == 0 ? 2.2f : 1.5f;
        const auto isDistracted = [&] { return indicated() != target || !player.canLook(); };
        // Along the way the marker is kept ahead, or the view turned the way that its arrow at the edge shows.
        const auto shown = [&]() -> std::optional<Vec2> {
            if (target->marker->isShown())
                return target->marker->visibleRect().centre();
            if (!target->edgeBadge->isShown())
                return std::nullopt;
            const Rect screen = interface().screen();
            const float way = target->edgeArrow->angle;
            return screen.centre() + Vec2(cosDegrees(way), sinDegrees(way)) * (screen.size().x / 2);
        };
        const Ref<Object> thing = thingAt(*place);
        if (approaches > 2) // Something is in the way from this side.
            walkTo(player, roundAbout(*place), {.within = 0.6f, .until = isDistracted, .keepInView = shown});
        const OnScreenView* station = thing ? thing->find<OnScreenView>() : nullptr;
        if (const Object* spot = markedSpotBy(*place))
            walkTo(player, spot->position(),
                   {.within = 0.3f, .sprint = true, .until = isDistracted, .keepInView = shown});
        else if (station)
            walkTo(player, placeToUse(*station),
                   {.within = 0.3f, .sprint = true, .until = isDistracted, .keepInView = shown});
        else if (thing && thing->tag == "itemBox") // Walked right up to, to be picked up.
            walkTo(player, *place, {.within = boxReach, .sprint = true, .until = isDistracted, .keepInView = shown});
        else // Up to it, to face it, if it lies off to one side.
            walkTo(player, *place,
                   {.within = isFacing(*place) ? distance : facingReach,
                    .sprint = true,
                    .until = isDistracted,
                    .keepInView = shown});
        if (!isDistracted() && thing) {
            // A station offers its own button; anything else glows round its edge as it lights the dot, or rims a
            // button. Something else nearer the crosshair may light the dot too: a neighbouring shelf, say.
            const auto offered = [&] {
                return station ? station->btn->isShown() : (dotIsLit() && glows(*thing)) || pointedButton(player);
            };
            const int drags = lookAt(player, *thing, [&] { return isDistracted() || offered(); }, 4, false);
            const bool withinReach =
                glm::distance(level(walker().position()), level(*place)) <= armsReach && isFacing(*place);
            if (pupil.looked && (offered() || (drags < 0 && !isDistracted())))
                pupil.looked(*thing, offered() ? drags : -1, withinReach);
        }
        return true;
    }

    /// What the marker hangs over: the nearest of the things that can be looked at, if one is near it. Over the
    /// pavement, where the truck will come, there is none.
    static Object* thingAt(Vec3 place) {
        constexpr float near = 1.5f;
        Object* nearest = nullptr;
        for (const OutlineHandler* outlined : world().findAll<OutlineHandler>())
            if (Object& thing = outlined->object();
                thing.isActive() &&
                (!nearest || glm::distance(thing.position(), place) < glm::distance(nearest->position(), place)))
                nearest = &thing;
        return nearest && glm::distance(level(nearest->position()), level(place)) < near ? nearest : nullptr;
    }

    /// The glowing patch of floor to stand on, if one is shown beside the place.
    static const Object* markedSpotBy(Vec3 place) {
        const Ref<Object>& spot = tutor().ShopCheckInpartical;
        return spot && spot->isActive() && glm::distance(level(spot->position()), level(place)) < 2.5f ? spot.get()
                                                                                                       : nullptr;
    }

    /// Whether the character faces the place, more or less.
    static bool isFacing(Vec3 place) {
        const Vec3 ahead = normalizedOrZero(level(walker().forward()));
        return glm::dot(ahead, normalizedOrZero(level(place - walker().position()))) > cosDegrees(45);
    }

    static bool dotIsLit() { return GameManager::Instance->RaycastDot->color != colors::white; }

    static bool glows(const Object& thing) {
        return std::ranges::any_of(thing.get<OutlineHandler>().Object, [](const Ref<Outline>& edge) {
            return edge && edge->isEnabled() && edge->width > 0;
        });
    }

    Vec3 roundAbout(Vec3 place) const {
        const Vec3 away = normalizedOrZero(level(walker().position() - place));
        return navigation().nearestPoint(level(place) + euler(0, 60, 0) * away * 2.0f);
    }

    /// Long enough to take in what is asked.
    void pause(const std::string& situation) {
        player.wait(0.6f);
        lookAtScreen(situation);
    }

    Player& player;
    const Pupil& pupil;
    std::set<std::string> seen;
    int approaches = 0;
};

void dismissNews(Player& player, const Ref<Object>& news, const std::string& button) {
    player.waitUntil("the news or the lesson", [&] { return news->isShown() || !lessonWords().empty(); });
    if (news->isShown())
        player.tap(news->name + "/" + button);
}

} // namespace

TutorailMadeBykelm& tutor() {
    return *GameReferance::instance->tutorailMadeBykelm;
}

std::string lessonWords() {
    const bool shown = hud().InformationPanel->isActive() && GameManager::Instance->TutorialObj->isShown();
    return shown ? hud().txt_infoPanel->plainText() : "";
}

void followPointers(Player& player, std::string_view what, const Player::Condition& done, const Pupil& pupil) {
    Follower follower(player, pupil);
    std::string words;
    double since = player.secondsPlayed();
    while (!done()) {
        if (const std::string now = lessonWords(); now != words) {
            words = now;
            since = player.secondsPlayed();
            player.step(words.empty() ? std::string(what) : words);
        }
        if (player.secondsPlayed() > since + patience)
            player.fail(fmt::format("no pointer leads on to {}", what));
        if (follower.act())
            continue;
        for (const Object* hint : Target("PopUpInfoText").matches())
            if (player.wait(0.4f), hint->isActive())
                follower.lookAtScreen(hint->get<Text>().text.substr(0, 3));
        if (player.secondsPlayed() > since + 1.5)
            follower.lookAtScreen("wait");
        player.wait(0.1f);
    }
}

void playFirstLessons(Player& player, const Pupil& pupil) {
    followPointers(player, "the end of the first lessons", [] { return !tutor().isShown(); }, pupil);
    player.wait(0.5f);
}

void playDeliveryLesson(Player& player, const Pupil& pupil) {
    playDeliveryLessonUntil(player, [] { return !tutor().isShown(); }, pupil);
    player.wait(0.5f);
}

void playDeliveryLessonUntil(Player& player, const Player::Condition& done, const Pupil& pupil) {
    dismissNews(player, deliveries().DeliveryActivePanel, "Great!");
    player.waitUntil("the lesson", [] { return tutor().isShown(); });
    followPointers(player, "the end of the delivery lesson", done, pupil);
}

void playWarehouseLesson(Player& player, const Pupil& pupil) {
    dismissNews(player, GameManager::Instance->WarehouseActivePanel, "Great!");
    followPointers(player, "the warehouse's computer", [] { return tutor().hasFinished(); }, pupil);
    player.waitFor(hud().Computer_UI);
}

std::vector<std::string> lessonEvents(const Player& player) {
    const std::regex event("\"beta_tutorial_(\\w+)\"");
    std::vector<std::string> names;
    std::ifstream journal(player.launchOptions.paths.state / Online::eventsFile);
    std::smatch found;
    for (std::string line; std::getline(journal, line);)
        if (std::regex_search(line, found, event))
            names.push_back(found[1]);
    return names;
}

} // namespace pantry
