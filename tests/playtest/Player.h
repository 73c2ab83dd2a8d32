#pragma once

#include "app/Application.h"
#include "playtest/Target.h"

#include <set>

namespace pantry {

class Slider;
class Widget;

struct PlayerOptions {
    std::uint64_t seed = 1;
    glm::ivec2 size{1280, 720};
    std::filesystem::path saveFolder;  ///< Left empty, a temporary one.
    std::filesystem::path shotsFolder; ///< Left empty, nothing is drawn.
};

/// The player could not go on. `what()` names the step and the reason.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the game on a fixed clock, with nothing but fingers and keys. It may read any state, and writes none.
/// Whatever it cannot do, and any error in the log, throws `Stuck`. Places on the screen are in units.
class Player {
public:
    using Condition = std::function<bool()>;

    explicit Player(PlayerOptions options = {});
    ~Player();

    // The application

    /// What the next launch is given: its configuration, its first scene, whether it can draw.
    ApplicationOptions launchOptions;
    float frameSeconds = 1.0f / 60;

    /// Runs `write` with `prefs()` and `saveFile()` open on the save, while the game is not running.
    void prepareSave(const std::function<void()>& write);
    /// Quits if need be, starts the game on the same save and runs its first frame, which is the splash's.
    void switchOn();
    /// The same, and then through the splash and the menu to the first frame of the shop.
    void launch();
    /// From the splash or the main menu.
    void goToShop();
    void relaunch() { launch(); }
    void quit();
    Application& application();
    const PlayerOptions& options() const { return settings; }

    // The story

    /// Names what it is doing from now on.
    void step(std::string name);
    void expect(bool holds, std::string_view what) const;
    [[noreturn]] void fail(std::string_view why) const;
    /// Lets errors that hold this text pass.
    void allowError(std::string containing);
    /// Lets the panels come to rest, audits the layout and, if there is a folder for them, saves a screenshot.
    void shot(const std::string& name);
    /// Adds a figure to the run's last line.
    void note(std::string name, double value);
    /// A crash that did not throw the rider, and was ridden again.
    void countCrashRetry() { ++crashRetries; }

    // Time. Limits are real seconds, which pass while the game stands still too.

    void frame();
    void wait(float seconds);
    void waitUntil(std::string_view what, const Condition& holds, float limit = 20);
    void waitFor(const Target& target, float limit = 20);
    void waitUntilGone(const Target& target, float limit = 20);
    /// From now on, breaks off whatever it is doing to `react` whenever `happens`: to close an ad, say.
    void whenever(Condition happens, std::function<void()> react);
    /// Called around every frame, for measuring.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // Eyes

    /// It is active and on the screen, though something may lie over it.
    bool sees(const Target& target) const;
    /// Some text on the screen holds these words, markup aside.
    bool reads(std::string_view words) const;
    /// It is visible, uncovered and interactable.
    bool canTap(const Target& target) const;

    // Hands. Each waits a few seconds for its widget, and scrolls to it if it has to.

    void tap(const Target& target, float limit = 5);
    void tapAt(Vec2 point);
    void scrollTo(const Target& target);
    /// Drags the handle as near to the value as a finger can.
    void slide(const Target& slider, float value);
    /// Taps the field, rubs out what it holds, types and presses enter.
    void type(const Target& field, std::string_view text);
    void pressKey(int code);

    /// The button that is being clicked in this frame, for `afterFrame`. Empty if there is none.
    const std::string& buttonClicked() const { return clicked; }

    /// From the next launch on, its fingers reach the game as a phone's touch screen delivers them, through the
    /// window's queue of events, in place of being handed to the game's input. The game then has a window.
    void useTouchScreen();

    /// Puts a free finger down and returns it. These four take effect in the next frame, and run none.
    int hold(const Target& target, float limit = 5);
    int touch(Vec2 point);
    void moveFinger(int finger, Vec2 point);
    void lift(int finger);
    /// Lifts every finger, and drops any tap or reflex that an exception has cut short.
    void letGo();

    /// Holds the stick there, right and up positive, until it is pushed elsewhere or released. Runs no frame.
    void pushStick(Vec2 deflection);
    void releaseStick();
    /// Drags the view this far in the next frame, right and down positive, keeping the finger down. Runs no frame.
    void nudgeView(Vec2 drag);
    void releaseView();
    /// A whole drag, spread over some time.
    void dragView(Vec2 drag, float seconds = 0.3f);
    /// What a press there would land on; null for the world.
    const Widget* widgetAt(Vec2 point) const;
    /// Whether there is a stick, or a look area, that a finger could reach.
    bool canSteer() const;
    bool canLook() const;

    // Interruptions

    /// It allows statistics when it is asked, and sits through every full-screen ad, whatever it was doing.
    /// Switch this off to deal with them by hand.
    bool handlesInterruptions = true;
    /// Waits for the ad's countdown to run out, and closes it.
    void sitThroughAd();
    int adsWatched() const { return ads; }

    // The outcome

    const std::set<std::string>& layoutFaults() const { return faults; }
    /// "steps=12 seconds=84.2 ..."
    std::string figures() const;
    double secondsPlayed() const { return played; }
    /// Printed in place of the figures, if a run sets it.
    std::string lastLine;
    /// Prints each step as it begins.
    bool narrates = false;

private:
    struct Reflex {
        Condition happens;
        std::function<void()> react;
        bool busy = false; ///< Others may break into it, as an ad does.
    };
    /// A finger that stays on a control over many frames.
    struct Thumb {
        int finger = -1;
        Vec2 start{};
    };

    void handleInterruption();
    void checkLog();
    void react();
    Widget& reach(const Target& target, float limit);
    void pressAt(Vec2 point, const std::function<void()>& beforeLifting);
    void swipe(Vec2 from, Vec2 to, int frames);

    PlayerOptions settings;
    bool ownsSaveFolder = false;
    LogRecorder errors{LogLevel::Error};
    std::vector<std::string> allowedErrors;
    std::unique_ptr<Application> game;

    std::string currentStep = "start";
    int steps = 0;
    int shots = 0;
    int taps = 0;
    int ads = 0;
    int crashRetries = 0;
    double played = 0;
    /// The most of the screen that anybody else has covered, drawn at least half, through a camera that fades people.
    float personShare = 0;
    std::vector<std::pair<std::string, double>> notes;
    std::set<std::string> faults;
    std::vector<Reflex> reflexes;
    bool reflexesHeld = false; ///< In the middle of a tap.

    mutable bool isLaidOut = false; ///< Since the last frame.
    std::string clicked;
    std::map<int, Vec2> fingers;
    bool onGlass = false;
    std::map<int, std::int64_t> glassFingers; ///< Each finger's number for the touch screen, new at each touch.
    std::int64_t lastGlassFinger = 0;
    Thumb stickThumb;
    Thumb viewThumb;
};

} // namespace pantry
