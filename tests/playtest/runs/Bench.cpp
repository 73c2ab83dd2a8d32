#include "game/customers/CustomerSpawner.h"
#include "game/state/GameManager.h"
#include "playtest/Delivering.h"
#include "playtest/Meter.h"
#include "playtest/Run.h"
#include "playtest/Saves.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace pantry {
namespace {

void saveFullShop() {
    using enum ShopItem;
    saveTutorialDone();
    saveStockedShelf("Shelf_Pantry", {Flour, Cookies, Chips});
    saveStockedShelf("Shelf_Grocery", {PopCandy, Honey, WheatBag});
    saveStockedShelf("Shelf_Fridge", {Drink, JuiceBrick, Drink});
    saveStockedShelf("Shelf_Household", {Shampoo, Bleach, Shampoo});
    saveStockedShelf("Shelf_Fruit", {Apple, Lemon, Melon});
    saveStockedShelf("Shelf_Vegetables", {Tomato, Pumpkin, Tomato});
}

void prepare(Player& player) {
    player.prepareSave(saveFullShop);
    player.launchOptions.developer = true;
}

/// The clock is stepped as fast as it will go, so the splash's wait takes no time.
double timeTheStart(Player& player) {
    const Stopwatch sinceLaunch;
    player.launch();
    player.waitUntil("the shop or the menu", [&] { return GameManager::Instance || player.canTap("Play"); });
    if (!GameManager::Instance)
        player.tap("Play");
    player.waitUntil("the shop", [] { return bool(GameManager::Instance); });
    drawFrame(player);
    return sinceLaunch.milliseconds();
}

void fillTheQueue(Player& player) {
    player.step("let the queue fill");
    setShopOpen(player, true);
    const CustomerSpawner& spawner = *CustomerSpawner::instance;
    const auto isFull = [&] { return spawner.waitingCustomer.size() + 1 >= spawner.CashCountPoints.size(); };
    player.waitUntil("a full queue", isFull, 300);
}

void tourTheShop(Player& player) {
    player.step("look round the shop");
    for (const Vec3& spot : {Vec3(-2, 0, 2), Vec3(-3, 0, 8), Vec3(4, 0, 8)}) {
        walkTo(player, spot);
        for (const float yaw : {0.0f, 120.0f, 240.0f}) {
            turnView(player, yaw);
            player.wait(0.5f);
        }
        player.shot("shop");
    }
    enterStation(player, counterStation());
    player.wait(2);
    player.shot("counter");
    leaveStation(player);
}

/// Nobody phones while the queue is full, so the developer's key rings the call.
void takeAnOrder(Player& player) {
    player.step("take an order");
    player.pressKey('o');
    acceptCall(player);
    setOut(player);
}

/// Mebibytes at the peak, software OpenGL included, in every scene.
constexpr int memoryBudget = 140;

/// The highest the resident set has been since the last call, in mebibytes. Each call starts the count again, so
/// that each scene is held to the budget on its own.
double peakSinceLast() {
    std::ifstream status("/proc/self/status");
    double kib = 0;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            kib = std::stod(line.substr(6));
    std::ofstream("/proc/self/clear_refs") << "5";
    return kib / 1024;
}

struct Scene {
    std::string name;
    double peak = 0;
    Meter::Readings frames;
    /// The process's time on the processor, all its threads together, for each frame drawn. Other work on the machine
    /// moves it far less than it moves the frames' own times.
    double processorMs = 0;
};

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// Plays one scene with a meter of its own, and notes its frames and its peak.
void measureScene(std::vector<Scene>& scenes, Player& player, std::string name, const std::function<void()>& play) {
    Meter meter(player);
    const double processorBefore = processorSeconds();
    play();
    const Meter::Readings frames = meter.readings();
    const double perFrame = (processorSeconds() - processorBefore) * 1000 / double(frames.count);
    scenes.push_back({std::move(name), peakSinceLast(), frames, perFrame});
}

/// Plays in a process of its own, so that each launch starts as cold as the game's own does, and returns the scenes.
std::vector<Scene> inAProcessOfItsOwn(const std::function<void(std::vector<Scene>&)>& play) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0)
        throw std::runtime_error("cannot open a pipe");
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        std::string report;
        int status = 0;
        try {
            std::vector<Scene> scenes;
            play(scenes);
            for (const Scene& scene : scenes)
                report += fmt::format("{} {} {} {} {}\n", scene.name, scene.peak, scene.frames.median, scene.frames.p99,
                                      scene.processorMs);
        } catch (const std::exception& failure) {
            report = failure.what();
            status = 1;
        }
        for (std::size_t sent = 0; sent < report.size();) {
            const ssize_t written = write(channel[1], report.data() + sent, report.size() - sent);
            if (written <= 0)
                break;
            sent += std::size_t(written);
        }
        _exit(status);
    }
    close(channel[1]);
    std::string report;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(channel[0], buffer.data(), buffer.size())) > 0;)
        report.append(buffer.data(), std::size_t(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Stuck(report.empty() ? "a launch of its own ended abruptly" : report);
    std::vector<Scene> scenes;
    std::istringstream lines(report);
    for (Scene scene;
         lines >> scene.name >> scene.peak >> scene.frames.median >> scene.frames.p99 >> scene.processorMs;)
        scenes.push_back(scene);
    return scenes;
}

/// With the host's seed, screen and screenshots, so that `--size` measures every scene at that size.
PlayerOptions aPlayerLike(const Player& host) {
    return {.seed = host.options().seed, .size = host.options().size, .shotsFolder = host.options().shotsFolder};
}

/// A wide phone held sideways: the window's own buffers grow with it, so the first launch peaks highest there.
constexpr glm::ivec2 phoneSize{2340, 1080};

/// What a newcomer sees first: the splash, then the shop with its consent form and first lesson. Away from the
/// host's size, the scenes' names say the size.
void playFirstLaunch(std::vector<Scene>& scenes, const Player& host, glm::ivec2 size) {
    PlayerOptions options = aPlayerLike(host);
    const std::string suffix = size == options.size ? "" : fmt::format("_{}x{}", size.x, size.y);
    options.size = size;
    Player player(options);
    player.launchOptions.display = Display::Offscreen;
    player.step("launch for the first time");
    // On a new machine the driver has no shaders of ours compiled in its cache yet.
    setenv("MESA_SHADER_CACHE_DIR", (player.launchOptions.paths.state / "shader-cache").c_str(), 1);
    peakSinceLast();
    measureScene(scenes, player, "splash" + suffix, [&] {
        player.switchOn();
        player.waitUntil("the shop", [] { return bool(GameManager::Instance); }, 5);
    });
    measureScene(scenes, player, "first_play" + suffix, [&] { player.wait(8); });
    player.shot(suffix.empty() ? "first play" : "first play at " + suffix.substr(1));
    player.quit();
}

/// Later launches open on the main menu.
void playMainMenu(std::vector<Scene>& scenes, const Player& host) {
    Player player(aPlayerLike(host));
    player.launchOptions.display = Display::Offscreen;
    player.step("open the main menu");
    player.prepareSave([] {
        saveTutorialDone();
        saveLevel(2);
    });
    peakSinceLast();
    measureScene(scenes, player, "menu", [&] {
        player.switchOn();
        player.waitFor("Menu/Play");
        player.wait(5);
    });
    player.shot("menu");
    player.quit();
}

/// Returns the frames of the tour and the ride. Given `scenes`, it adds the peak of each to them.
Meter::Readings play(Player& player, std::vector<Scene>* scenes = nullptr) {
    fillTheQueue(player);
    Meter meter(player);
    tourTheShop(player);
    if (scenes)
        scenes->push_back({"shop", peakSinceLast(), {}});

    meter.isRunning = false;
    takeAnOrder(player);

    player.step("ride");
    meter.isRunning = true;
    rideToHouse(player);
    player.shot("arrival");
    if (scenes)
        scenes->push_back({"ride", peakSinceLast(), {}});
    return meter.readings();
}

/// Drawing empties the processor's caches, so the logic is timed in a second game that draws nothing.
Meter::Readings timeTheLogic(std::uint64_t seed) {
    Player player({.seed = seed});
    prepare(player);
    launchIntoShop(player);
    return play(player);
}

std::string_view nameOf(DrawPath path) {
    return path == DrawPath::Software ? "software" : "hardware";
}

void measure(Player& player) {
    std::vector<glm::ivec2> firstLaunchSizes{player.options().size};
    if (player.options().size != phoneSize)
        firstLaunchSizes.push_back(phoneSize);
    std::vector<Scene> scenes;
    for (const glm::ivec2& size : firstLaunchSizes)
        std::ranges::move(inAProcessOfItsOwn([&](std::vector<Scene>& own) { playFirstLaunch(own, player, size); }),
                          std::back_inserter(scenes));
    std::ranges::move(inAProcessOfItsOwn([&](std::vector<Scene>& own) { playMainMenu(own, player); }),
                      std::back_inserter(scenes));

    prepare(player);
    player.launchOptions.display = Display::Offscreen;
    peakSinceLast();
    const double start = timeTheStart(player);
    const DrawPath path = player.application().renderer().path();
    player.wait(7);
    const Meter::Readings drawn = play(player, &scenes);
    player.quit();

    const Meter::Readings logic = timeTheLogic(player.options().seed);
    std::string perScene;
    for (const Scene& scene : scenes) {
        perScene += fmt::format(R"({}"{}": {{"rss_mib": {:.0f})", perScene.empty() ? "" : ", ", scene.name, scene.peak);
        if (scene.frames.median > 0)
            perScene += fmt::format(R"(, "frame_ms_p50": {:.1f}, "frame_ms_p99": {:.1f}, "cpu_ms": {:.1f})",
                                    scene.frames.median, scene.frames.p99, scene.processorMs);
        perScene += "}";
    }
    const double memory = std::ranges::max(scenes, {}, &Scene::peak).peak;
    player.lastLine = fmt::format(
        R"({{"size": "{}x{}", "start_ms": {:.0f}, "logic_ms_p50": {:.3f}, "logic_ms_p99": {:.3f}, "frame_ms_p50": {:.1f}, )"
        R"("frame_ms_p99": {:.1f}, "draw_calls": {}, "triangles": {}, "path": "{}", "sent_kib": {:.0f}, )"
        R"("scenery_sent_kib": {:.0f}, "rss_mib": {:.0f}, "scenes": {{{}}}}})",
        player.options().size.x, player.options().size.y, start, logic.median, logic.p99, drawn.median, drawn.p99,
        drawn.worst.drawCalls, drawn.worst.triangles, nameOf(path), drawn.kibSent, drawn.sceneryKibSent, memory,
        perScene);
    // Screenshots are drawn with multisampling, which needs memory of its own.
    if (!player.options().shotsFolder.empty())
        return;
    for (const Scene& scene : scenes)
        player.expect(scene.peak <= memoryBudget, fmt::format("a peak of {:.0f} MiB in the {}, within {} MiB",
                                                              scene.peak, scene.name, memoryBudget));
}

const Run bench{"bench",
                "Measures the first launch, the main menu, a stocked shop with a full queue and a ride, and prints "
                "JSON",
                measure};

} // namespace
} // namespace pantry
