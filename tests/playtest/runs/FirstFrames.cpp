/*
 * Measures what drawing costs on three screens that a first launch passes through, and leaves the
 * result as one JSON object in the player's last line. The order is fixed, since each tap leaves
 * the screen just timed and leads to the next. At each stop timeScreen returns a fragment of JSON,
 * and the run joins the three with the display size.
 */
#include "playtest/Meter.h"
#include "playtest/Run.h"

#include <sys/resource.h>

#include <ctime>

namespace pantry {
namespace {

// Adds user and system time, so work the kernel does for the process counts too.
double processMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& time) {
        return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Takes its own copy, because nth_element reorders it. An even count gives the upper middle value:
// of 60 samples, the 31st smallest. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values[values.size() / 2];
}

/// Draws each of a number of frames on one screen, and gives the medians of what a drawn frame took: the processor's
/// time for the whole process, which the load on the machine moves least, then this thread's, then the clock's.
std::string timeScreen(Player& player, const std::string& name) {
    constexpr int frames = 60;
    player.wait(0.5f);
    std::vector<double> process, thread, clock;
    DrawCost cost;
    for (int i = 0; i < frames; ++i) {
        player.frame();
        // The readings nest: the clock starts last and stops first, so its span leaves out the
        // cost of reading the other two.
        const double processBefore = processMilliseconds(), threadBefore = threadMilliseconds();
        const Stopwatch watch;
        // Overwritten each time round, so the counts reported are the last frame's.
        cost = drawFrame(player);
        clock.push_back(watch.milliseconds());
        thread.push_back(threadMilliseconds() - threadBefore);
        process.push_back(processMilliseconds() - processBefore);
    }
    player.shot(name);
    return fmt::format(R"("{}": {{"cpu_ms": {:.2f}, "main_cpu_ms": {:.2f}, "frame_ms": {:.2f}, "draw_calls": {}, )"
                       R"("triangles": {}}})",
                       name, median(process), median(thread), median(clock), cost.drawCalls, cost.triangles);
}

const Run firstframes{"firstframes",
                      "Times the drawn frames of the first launch's question about statistics, its welcome and its "
                      "first lesson, and prints JSON",
                      [](Player& player) {
                          player.launchOptions.display = Display::Offscreen;
                          player.handlesInterruptions = false;
                          player.switchOn();
                          player.waitFor("ConsentForm");
                          const std::string privacy = timeScreen(player, "privacy");
                          player.tap("GiveConsent");
                          player.waitFor("FollowObj_Panel");
                          const std::string welcome = timeScreen(player, "welcome");
                          player.tap("FollowObj_Panel/Let's go!");
                          player.wait(1);
                          const std::string lesson = timeScreen(player, "lesson");
                          // Doubled braces print as single ones, giving the fragments their
                          // enclosing object.
                          player.lastLine = fmt::format(R"({{"size": "{}x{}", {}, {}, {}}})", player.options().size.x,
                                                        player.options().size.y, privacy, welcome, lesson);
                      }};

} // namespace
} // namespace pantry
