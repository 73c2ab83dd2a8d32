#pragma once

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/core/System.h"
#include "engine/input/Keys.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pantry {

/// Something that is held or not, and what happened to it in this frame. A quick press sets both edges.
struct Press {
    bool held = false;
    bool down = false; ///< It went down in this frame.
    bool up = false;   ///< It came up in this frame.
};

struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    int pointer = 0; ///< A finger's number, 0 or more, or one of the mouse's two.
    Vec2 pixel{};
};

/// What the player is doing. The window feeds it raw events, the on-screen controls turn those into named axes and
/// buttons, and the rules read these. Places on the screen are pixels from the top left corner.
class Input final : public System, public Service<Input> {
public:
    static constexpr int mouse = -1;
    /// The right button: it only ever drags the view.
    static constexpr int lookMouse = -2;

    ~Input() override;

    // For the rules

    /// "Horizontal" and "Vertical" from the stick, "Mouse X" and "Mouse Y" from `look()`, "Mouse ScrollWheel".
    /// An axis that nothing feeds reads 0.
    float axis(std::string_view name) const;
    /// A named on-screen button: "Sprint", "Jump".
    Press button(std::string_view name) const;
    /// The on-screen button that stands for a key code.
    Press key(int code) const;
    /// The keyboard itself, whatever is on the screen. Silent while the player types into a field.
    Press keyboard(int code) const;

    /// How far the view was dragged in this frame, right and up positive. Each part is within [-1, 1]; the excess
    /// follows in the next frames. A drag as long as the screen is high adds up to `lookPerScreen`.
    Vec2 look() const;
    /// The same drag as a speed, for a camera that multiplies by the frame time. Times the frame time, a drag as
    /// long as the screen is high adds up to `lookSpeedPerScreen`.
    Vec2 lookSpeed() const;
    static constexpr float lookPerScreen = 15;
    static constexpr float lookSpeedPerScreen = 0.8f;

    /// Whether a finger, a mouse button or a key is down now.
    bool isHeld() const;
    /// Real seconds since a finger, a mouse button or a key last went down, moved while down, or came up.
    double secondsUntouched() const;

    /// Where the player tapped the world in this frame, each press once.
    const std::vector<Vec2>& taps() const { return worldTaps; }

    /// Wishes about the mouse pointer. On-screen controls need it free and visible, so the window ignores them.
    bool pointerLocked = false;
    bool pointerVisible = true;

    // For the window, between frames

    void pointerDown(int pointer, Vec2 pixel);
    /// Also for a mouse with no button held, so that the wheel knows what it is over.
    void pointerMove(int pointer, Vec2 pixel);
    void pointerUp(int pointer, Vec2 pixel);
    void keyDown(int code);
    void keyUp(int code);
    /// In notches, away from the player positive.
    void turnWheel(float notches);
    void typeText(std::string_view utf8);
    /// Lets go of every finger and key without clicking anything: the window has lost the focus.
    void releaseAll();

    // For the controls, and for tests that have none

    /// These three keep their value until they are set again.
    void setAxis(std::string_view name, float value);
    void setButton(std::string_view name, bool held);
    void setKey(int code, bool held);
    /// In screen heights, right and up positive.
    void addLook(Vec2 drag);
    void dropLook();
    void addTap(Vec2 pixel) { worldTaps.push_back(pixel); }
    void setTyping(bool on) { typing = on; }

    Vec2 mousePixel() const { return mouseAt; }
    const std::vector<PointerEvent>& pointerEvents() const { return events; }
    /// The keys that went down in this frame, in order, also while typing.
    const std::vector<int>& keystrokes() const { return strokes; }
    const std::string& typedText() const { return typed; }
    /// Takes this frame's turn of the wheel away from "Mouse ScrollWheel".
    float takeWheel();
    float wheel() const { return wheelTurn; }

    void endFrame() override;

private:
    Vec2 mouseAt{};
    std::vector<PointerEvent> events;
    std::vector<int> pointersDown;
    std::vector<int> strokes;
    std::string typed;
    float wheelTurn = 0;
    bool typing = false;
    double touchedAt = -1e9; ///< Real time.

    std::map<std::string, float, std::less<>> axes;
    std::map<std::string, Press, std::less<>> buttons;
    std::map<int, Press> virtualKeys;
    std::map<int, Press> realKeys;
    Vec2 frameDrag{};
    Vec2 lookOwed{};
    std::vector<Vec2> worldTaps;
};

inline Input& input() {
    return Input::current();
}

} // namespace pantry
