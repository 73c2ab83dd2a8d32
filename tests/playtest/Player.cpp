/*
 * Runs the game frame by frame on a fixed step for a scripted player, and keeps the tally of the
 * run. Whatever takes game time goes through frame(), which steps the application, checks the log
 * and then lets the reflexes react; the waits are loops round it. A reaction may wait and tap too,
 * so frame() is entered again from within itself, and reflexesHeld and the busy flags bound that
 * nesting. The game exists from switchOn() to quit(), while the save folder outlasts it, so a
 * relaunch carries on from the same save.
 */
#include "playtest/Player.h"

#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "engine/ui/Motion.h"
#include "game/bicycle/BicycleCamera.h"
#include "game/bicycle/BicycleController.h"
#include "game/bicycle/BicycleStatus.h"
#include "game/player/KeepsCharacterInShot.h"
#include "game/player/PeopleAtTheLens.h"
#include "game/state/GameReferance.h"
#include "playtest/LayoutAudit.h"
#include "playtest/glass/TouchScreen.h"

#include <algorithm>
#include <cstdlib>

namespace pantry {
namespace {

std::filesystem::path makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pantry-playtest-XXXXXX").string();
    // mkdtemp writes the name it has made over the six X's, so the string must be writable and is
    // itself the result.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

bool panelsAreMoving() {
    return std::ranges::any_of(world().findAll<Appear>(), &Appear::isPlaying);
}

} // namespace

// Whether the folder is its own to delete is settled before the body fills in the path. This
// relies on settings being declared ahead of ownsSaveFolder.
Player::Player(PlayerOptions options) : settings(std::move(options)), ownsSaveFolder(settings.saveFolder.empty()) {
    if (ownsSaveFolder)
        settings.saveFolder = makeTemporaryFolder();
    launchOptions.seed = settings.seed;
    launchOptions.size = settings.size;
    launchOptions.paths = Paths::allIn(settings.saveFolder);
    if (!settings.shotsFolder.empty()) {
        std::filesystem::create_directories(settings.shotsFolder);
        launchOptions.display = Display::Pictures;
    }
    // Registered before any reflex that a run adds, so react() asks it first. The switch is read
    // at every asking, so a run may flip it midway.
    whenever([this] { return handlesInterruptions && gameClock().holds > 0; }, [this] { handleInterruption(); });
}

Player::~Player() {
    // The game goes before the folder it runs on. quit() would not do here, since its look at the
    // log may throw, and a throw out of a destructor ends the program.
    game.reset();
    std::error_code ignored;
    if (ownsSaveFolder)
        std::filesystem::remove_all(settings.saveFolder, ignored);
}

void Player::prepareSave(const std::function<void()>& write) {
    quit();
    Engine engine({.seed = settings.seed, .saveFolder = settings.saveFolder});
    write();
    engine.world.runFrame(frameSeconds);
}

void Player::switchOn() {
    // Without this, the assignment below would build the second application while the first was
    // still alive.
    quit();
    game = std::make_unique<Application>(launchOptions);
    if (onGlass)
        touchScreen::connect();
    frame();
}

void Player::useTouchScreen() {
    onGlass = true;
    launchOptions.display = Display::Offscreen;
}

void Player::launch() {
    switchOn();
    if (!launchOptions.scene)
        goToShop();
}

void Player::goToShop() {
    const auto isInShop = [] { return world().sceneName() == "GamePlayFinal"; };
    // Either may come first, so it waits for both at once, and presses Play only if it was the
    // menu.
    waitUntil("the shop or the menu", [&] { return isInShop() || canTap("Menu/Play"); });
    if (!isInShop())
        tap("Menu/Play");
    waitUntil("the shop", isInShop);
}

void Player::quit() {
    game.reset();
    // The fingers are forgotten, not lifted, as the game they were pressing is gone.
    fingers.clear();
    glassFingers.clear();
    stickThumb = viewThumb = {};
    reflexesHeld = false; // A run may quit in the middle of a tap, or of a reflex.
    for (Reflex& reflex : reflexes)
        reflex.busy = false;
    // Last, so that errors logged during the shutdown count too, and a throw leaves the state
    // above already reset.
    checkLog();
}

Application& Player::application() {
    expect(game != nullptr, "the game is running");
    return *game;
}

void Player::step(std::string name) {
    currentStep = std::move(name);
    ++steps;
    if (narrates)
        fmt::print("{:7.1f}  {}\n", played, currentStep);
}

void Player::expect(bool holds, std::string_view what) const {
    if (!holds)
        fail(fmt::format("expected that {}", what));
}

void Player::fail(std::string_view why) const {
    // There may be no game to picture: quit() checks the log after destroying it.
    if (game && !settings.shotsFolder.empty())
        game->screenshot(settings.shotsFolder / "stuck.png");
    throw Stuck(fmt::format("stuck on \"{}\" after {:.1f} s: {}", currentStep, played, why));
}

void Player::allowError(std::string containing) {
    allowedErrors.push_back(std::move(containing));
}

void Player::checkLog() {
    // The lines are taken out before they are judged, so an error that has thrown once is not
    // thrown again by the next check, such as the one in quit().
    for (const std::string& line : std::exchange(errors.lines, {})) {
        const auto excuses = [&](const std::string& text) { return line.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowedErrors, excuses))
            fail("an error was logged: " + line);
    }
}

void Player::shot(const std::string& name) {
    // At most 30 frames, half a second at the usual 1/60, so a panel that never rests cannot hang
    // the run.
    for (int patience = 30; patience > 0 && panelsAreMoving(); --patience)
        frame();
    for (std::string& fault : auditLayout())
        faults.insert(std::move(fault));
    ++shots;
    if (!settings.shotsFolder.empty())
        application().screenshot(settings.shotsFolder / fmt::format("{:02}-{}.png", shots, name));
}

void Player::note(std::string name, double value) {
    notes.emplace_back(std::move(name), value);
}

namespace {

/// Of the screen, the most that anybody but the player's own character covers, as rider or thrown too, while drawn
/// at least half, through the cameras that fade people who come near.
float largestPersonShare() {
    const Camera* camera = Camera::main();
    if (!camera ||
        !(camera->object().find<KeepsCharacterInShot>() || camera->object().find<TarvoScripts::BicycleCamera>()))
        return 0;
    const Object* thrown = nullptr;
    if (const Ref<GameReferance>& registry = GameReferance::instance; registry && registry->bicycleController)
        if (const auto* status = registry->bicycleController->object().find<TarvoScripts::BicycleStatus>())
            thrown = status->instantiatedRagdoll.get();
    float largest = 0;
    for (const SkinnedMeshView* person : SkinnedMeshView::allRunning()) {
        if (person->tint.a < 0.5f || (thrown && person->object().isAtOrBelow(*thrown)))
            continue;
        bool own = false;
        // The tag may sit on an ancestor of the mesh, so it climbs until it finds one or runs out
        // of parents.
        for (const Object* at = &person->object(); at && !own; at = at->parent())
            own = at->tag == "Player" || at->tag == "bicycle";
        if (!own)
            largest = std::max(largest, PeopleAtTheLens::shareOf(*person, camera->object()));
    }
    return largest;
}

} // namespace

std::string Player::figures() const {
    std::string line = fmt::format("steps={} seconds={:.1f} taps={} layout_faults={} crash_retries={}", steps, played,
                                   taps, faults.size(), crashRetries);
    line += fmt::format(" person_share={:.3f}", personShare);
    for (const auto& [name, value] : notes)
        line += fmt::format(" {}={:.6g}", name, value);
    return line;
}

void Player::frame() {
    if (beforeFrame)
        beforeFrame();
    if (onGlass)
        application().window().poll();
    application().step(frameSeconds);
    // The step may have moved widgets, so the next widgetAt() must lay out afresh.
    isLaidOut = false;
    played += frameSeconds;
    checkLog();
    personShare = std::max(personShare, largestPersonShare());
    if (afterFrame)
        afterFrame();
    // Cleared only after afterFrame has had its chance to read it, and before react(), whose own
    // frames would otherwise report the same click again.
    clicked.clear();
    react();
}

void Player::whenever(Condition happens, std::function<void()> reaction) {
    reflexes.push_back({std::move(happens), std::move(reaction)});
}

void Player::react() {
    if (reflexesHeld)
        return;
    // Goes by index, since a reaction may call whenever() and make the vector move its elements.
    // For the same reason the function is copied before it is called. The busy flag keeps a reflex
    // from setting itself off through the frames it runs, while others still may.
    for (std::size_t i = 0; i < reflexes.size(); ++i) {
        if (!reflexes[i].busy && reflexes[i].happens()) {
            reflexes[i].busy = true;
            releaseStick();
            releaseView();
            std::function(reflexes[i].react)();
            reflexes[i].busy = false;
        }
    }
}

// If the clock is held for some other reason, this does nothing and is asked again in the next
// frame; react() has released both thumbs by then.
void Player::handleInterruption() {
    // It covers whatever else may call for a reaction.
    const bool wereHeld = std::exchange(reflexesHeld, true);
    if (sees("ConsentForm"))
        tap("GiveConsent");
    else if (sees("FullScreenAd"))
        sitThroughAd();
    reflexesHeld = wereHeld;
}

void Player::sitThroughAd() {
    waitFor("FullScreenAd", 1);
    waitUntil("the ad's countdown is over", [&] { return !reads("Reward in ") && !reads("Continue in "); }, 10);
    tap("CloseAd");
    ++ads;
}

// Both count their own frames, so the time that a reflex takes is not held against them.
void Player::wait(float seconds) {
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames)
        frame();
}

void Player::waitUntil(std::string_view what, const Condition& holds, float limit) {
    // The condition is tested before the first frame and again after the last: 20 s at 1/60 allows
    // 1200 frames and 1201 tests. What already holds costs no time.
    for (long frames = std::lround(limit / frameSeconds); !holds(); --frames) {
        if (frames <= 0)
            fail(fmt::format("waited {} s in vain until {}", limit, what));
        frame();
    }
}

void Player::waitFor(const Target& target, float limit) {
    waitUntil(fmt::format("\"{}\" shows", target.name()), [&] { return sees(target); }, limit);
}

void Player::waitUntilGone(const Target& target, float limit) {
    waitUntil(fmt::format("\"{}\" is gone", target.name()), [&] { return !sees(target); }, limit);
}

} // namespace pantry
