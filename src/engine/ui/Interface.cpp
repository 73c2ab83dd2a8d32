#include "engine/ui/Interface.h"

#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TouchControls.h"

#include <algorithm>

namespace pantry {
namespace {

/// In units: how far a finger may wander in a tap, and how far off a button it may lift. A unit is a little under
/// a fifth of a millimetre on a phone held sideways, so a tap may wander about a millimetre.
constexpr float tapSlop = 6;
constexpr float releaseSlop = 10;
constexpr float unitsPerNotch = 48;
/// In units, about four millimetres: how far apart the taps of a finger that taps one spot again and again land.
constexpr float repeatReach = 24;
/// Real seconds: for this long after it last tapped a spot, a finger that taps there again means what it tapped
/// first. Longer than the gap between the taps of one who taps quickly, and shorter than it takes to see that
/// something new has come there and to mean it.
constexpr double repeatTime = 0.5;

Control* runningControl(const Widget& widget) {
    auto* control = widget.object().find<Control>();
    return control && control->isRunning() ? control : nullptr;
}

Widget* topmostAt(Widget& widget, Vec2 point) {
    const std::vector<Object*>& children = widget.object().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Widget* inner = shownWidget(**child))
            if (Widget* hit = topmostAt(*inner, point))
                return hit;
    const bool inside =
        widget.layout.bounds().grown(widget.touchMargin).contains(point) && widget.layout.clip.contains(point);
    return inside && (widget.blocksInput || runningControl(widget)) ? &widget : nullptr;
}

/// What a press that lands on a widget goes to, as far as telling whether it is still the same thing.
Widget* pressedThrough(Widget* widget) {
    const Control* control = widget ? runningControl(*widget) : nullptr;
    return control ? &control->widget() : widget;
}

bool hides(const Widget& widget, const Rect& area) {
    const Widget::Layout& layout = widget.layout;
    if (layout.opacity < 0.3f)
        return false;
    const auto* image = widget.object().find<Image>();
    const Vec2 shared = layout.bounds().overlap(layout.clip).overlap(area).size();
    // A quarter of the area's width and of its height: a touch of a corner leaves it plain to see.
    const bool overlaps = shared.x > area.size().x / 4 && shared.y > area.size().y / 4;
    if (!widget.coversScreen && image && image->isEnabled() && !image->pictureOnly &&
        image->color.a * layout.opacity >= 0.3f && overlaps)
        return true;
    for (const Object* child : widget.object().children())
        if (const Widget* inner = shownWidget(*child); inner && hides(*inner, area))
            return true;
    return false;
}

bool holdsCover(const Widget& widget) {
    if (widget.blocksInput && widget.coversScreen)
        return true;
    for (const Object* child : widget.object().children())
        if (const Widget* inner = shownWidget(*child); inner && holdsCover(*inner))
            return true;
    return false;
}

} // namespace

Interface::Interface() {
    fonts();
}

Interface::~Interface() {
    closeWorld();
}

float Interface::pixelsPerUnit() const {
    // A window narrower than 4:3 gets more height rather than less width.
    const Vec2 pixels = glm::max(device().screenSize, Vec2(1));
    return std::min(pixels.y, pixels.x * 3 / 4) / screenHeight;
}

Rect Interface::screen() const {
    return {{}, device().screenSize / pixelsPerUnit()};
}

Rect Interface::safeArea() const {
    const Vec4 insets = device().safeInsets / pixelsPerUnit();
    return {{insets.x, insets.y}, screen().max - Vec2(insets.z, insets.w)};
}

std::vector<Canvas*> Interface::layOut() {
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->birthOrder); });
    for (const Canvas* canvas : canvases)
        layOutOnScreen(canvas->object().get<Widget>(), safeArea(), screen());
    return canvases;
}

Layouts Interface::layOutSupposing(const Supposition& supposed) const {
    std::vector<const Canvas*> ordered(canvases.begin(), canvases.end());
    std::ranges::sort(ordered, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->birthOrder); });
    Layouts layouts;
    // Whatever makes room for the supposed widget needs its height first.
    if (const Canvas* own = supposed.shown ? supposed.shown->findAbove<Canvas>() : nullptr;
        own && std::ranges::count(ordered, own) > 0)
        layOutOnScreen(own->object().get<Widget>(), safeArea(), screen(), supposed, layouts);
    for (const Canvas* canvas : ordered)
        layOutOnScreen(canvas->object().get<Widget>(), safeArea(), screen(), supposed, layouts);
    return layouts;
}

Widget* Interface::widgetAt(Vec2 point) {
    layOut();
    return widgetAsLaidOut(point);
}

Widget* Interface::widgetAsLaidOut(Vec2 point) const {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (Widget* hit = topmostAt((*canvas)->object().get<Widget>(), point))
            return hit;
    return nullptr;
}

bool Interface::hidesAsLaidOut(const Canvas& under, const Rect& area) const {
    const auto rank = [](const Canvas* canvas) { return std::pair(canvas->order, canvas->birthOrder); };
    return std::ranges::any_of(canvases, [&](const Canvas* canvas) {
        return rank(canvas) > rank(&under) && hides(canvas->object().get<Widget>(), area);
    });
}

bool Interface::isReachable(Widget& widget) {
    const Rect visible = widget.visibleRect();
    return !visible.isEmpty() && widgetAt(visible.centre()) == &widget;
}

Interface::Mark* Interface::markAt(Vec2 point) {
    const double now = gameClock().realNow;
    std::erase_if(marks, [&](const Mark& mark) { return now - mark.at > repeatTime; });
    const auto found = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.area.contains(point); });
    return found == marks.end() ? nullptr : &*found;
}

bool Interface::comesTooSoon(Vec2 point) {
    const Mark* mark = markAt(point);
    return mark && !mark->isStill(pressedThrough(widgetAt(point)));
}

bool Interface::markPress(Vec2 point, Widget* widget) {
    Widget* pressed = pressedThrough(widget);
    if (Mark* mark = markAt(point)) {
        mark->at = gameClock().realNow;
        return !mark->isStill(pressed);
    }
    Rect area = Rect::around(point, Vec2(2 * repeatReach));
    if (pressed) // Over a small button, the button: the one beside it is another thing to tap.
        if (const Rect own = pressed->layout.bounds().grown(pressed->touchMargin).overlap(area); !own.isEmpty())
            area = own;
    marks.push_back({area, pressed ? Ref<Widget>(*pressed) : Ref<Widget>(), !pressed, gameClock().realNow});
    return false;
}

bool Interface::isScreenCovered() const {
    return std::ranges::any_of(canvases, [](const Canvas* canvas) {
        return canvas->object().isActive() && holdsCover(canvas->object().get<Widget>());
    });
}

bool Interface::claimKey(int code) {
    if (std::ranges::count(claimedKeys, code) > 0)
        return false;
    claimedKeys.push_back(code);
    return true;
}

void Interface::beginFrame() {
    claimedKeys.clear();
    for (const PointerEvent& event : input().pointerEvents())
        handle(event);
    noticeCover();
    if (input().wheel() != 0)
        turnWheel();

    updating.assign(controls.begin(), controls.end());
    for (const Ref<Control>& control : updating)
        if (control && control->isRunning())
            guarded(*control, [&] { control->update(); });
}

void Interface::handle(const PointerEvent& event) {
    const Vec2 point = event.pixel / pixelsPerUnit();
    if (event.phase == PointerEvent::Phase::Down) {
        pointerDown(event.pointer, point);
        return;
    }

    const auto grip = std::ranges::find(grips, event.pointer, [](const Grip& each) { return each.touch.pointer; });
    if (grip == grips.end())
        return;
    // What was hidden under the finger is not pressed again when it comes back.
    if (grip->widget && grip->widget->object().deactivations() != grip->deactivations)
        grip->widget = nullptr;
    if (event.phase != PointerEvent::Phase::Cancel)
        pointerMove(*grip, point);
    if (event.phase != PointerEvent::Phase::Move) {
        const Grip ended = std::move(*grip); // A copy: erasing the grip would leave a reference dangling.
        grips.erase(grip);
        pointerUp(ended, event.phase == PointerEvent::Phase::Cancel);
    }
}

void Interface::pointerDown(int pointer, Vec2 point) {
    Widget* widget = widgetAt(point);
    if (pointer == Input::lookMouse && !(widget && widget->object().find<LookArea>()))
        return;
    const Touch touch{.pointer = pointer,
                      .start = point,
                      .position = point,
                      .startedAt = gameClock().realNow,
                      .tooSoon = pointer != Input::lookMouse && markPress(point, widget)};
    // Bare screen taps the world only once the press is known to have been a tap, as the view does.
    if (!widget) {
        if (pointer != Input::lookMouse)
            grips.push_back(Grip{.touch = touch, .onWorld = true});
        return;
    }

    // What has only just come under a finger that was tapping there is not pressed; a drag from it still turns the
    // view, and the stick still walks.
    Grip& grip = grips.emplace_back(Grip{touch, widget, {}, widget->object().deactivations()});
    if (Control* control = runningControl(*widget); control && (!touch.tooSoon || control->movesThings()))
        take(grip, *control);
    if (!touch.tooSoon)
        widget->object().notify([](Component& component) { component.onPointerDown(); });
}

void Interface::take(Grip& grip, Control& control) {
    if (!control.interactable || (control.isHeld() && !control.sharesFingers()))
        return;
    grip.control = control;
    ++control.fingers;
    guarded(control, [&] { control.press(grip.touch); });
}

void Interface::letGo(Control& control) {
    if (std::exchange(control.fingers, 0) == 0)
        return;
    for (Grip& grip : grips)
        if (grip.control == &control)
            grip.control = nullptr;
    control.cancel();
}

void Interface::pointerMove(Grip& grip, Vec2 point) {
    Touch& touch = grip.touch;
    if (point == touch.position)
        return;
    touch.step = point - touch.position;
    touch.position = point;

    if (!touch.dragged && glm::distance(point, touch.start) > tapSlop) {
        touch.dragged = true;
        if (!(grip.control && grip.control->keepsDrags()))
            passOnDrag(grip);
    }
    if (grip.control)
        guarded(*grip.control, [&] { grip.control->drag(touch); });
}

// A drag is never a tap: a thumb that lands on a button over the view, on its way to turning the view, turns it.
void Interface::passOnDrag(Grip& grip) {
    if (!grip.widget)
        return;
    Control* next = grip.widget->object().findAbove<ScrollView>();
    if (!next && (grip.control || grip.touch.tooSoon))
        next = lookAreaBelow(*grip.widget, grip.touch.start);
    if (!next)
        return;
    if (grip.control)
        letGo(*grip.control);
    grip.widget = nullptr;
    if (next->object().find<LookArea>()) {
        grip.widget = next->widget();
        grip.deactivations = next->object().deactivations();
    }
    take(grip, *next);
}

Control* Interface::lookAreaBelow(const Widget& widget, Vec2 point) const {
    // Not from a card or a panel: a press there is meant for it, whatever lies behind.
    for (const Object* above = &widget.object(); above && !above->find<Canvas>(); above = above->parent())
        if (const auto* part = above->find<Widget>(); part && part != &widget && part->blocksInput)
            return nullptr;
    for (Control* control : controls)
        if (control->isRunning() && control->object().find<LookArea>() &&
            control->widget().layout.bounds().contains(point) && control->widget().layout.clip.contains(point))
            return control;
    return nullptr;
}

/// Not if it was covered while the finger was down, as by a dialog that another finger has opened.
bool Interface::endsOn(Widget& widget, const Touch& touch) {
    return widget.visibleRect().grown(releaseSlop).contains(touch.position) &&
           (widgetAt(touch.start) == &widget || isReachable(widget));
}

void Interface::pointerUp(const Grip& grip, bool cancelled) {
    if (grip.onWorld) {
        if (!cancelled && grip.touch.isTap() && !widgetAt(grip.touch.start))
            input().addTap(grip.touch.start * pixelsPerUnit());
        return;
    }
    const bool inside = !cancelled && !grip.touch.tooSoon && grip.widget && endsOn(*grip.widget, grip.touch);
    if (grip.widget) {
        grip.widget->object().notify([](Component& component) { component.onPointerUp(); });
        if (inside)
            grip.widget->object().notify([](Component& component) { component.onPointerClick(); });
    }
    // Hiding itself in a pointer call point does not rob a button of its click.
    if (Control* control = grip.control.get()) {
        control->fingers = std::max(0, control->fingers - 1);
        guarded(*control, [&] { cancelled ? control->cancel() : control->release(grip.touch, inside); });
    }
}

// Only while a press could still be a tap, so that a thumb that rests or drags costs no layout.
void Interface::noticeCover() {
    bool laidOut = false;
    for (Grip& grip : grips) {
        if (!grip.control || !grip.control->watchesCover() || !grip.touch.isTap())
            continue;
        if (!std::exchange(laidOut, true))
            layOut();
        const Widget* over = widgetAsLaidOut(grip.touch.position);
        grip.touch.covered = !over || !over->object().isAtOrBelow(grip.control->object());
    }
}

void Interface::turnWheel() {
    const Widget* widget = widgetAt(input().mousePixel() / pixelsPerUnit());
    if (auto* view = widget ? widget->object().findAbove<ScrollView>() : nullptr)
        view->scrollBy(-input().takeWheel() * unitsPerNotch);
}

} // namespace pantry
