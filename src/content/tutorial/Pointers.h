#pragma once

#include "content/screens/Screen.h"
#include "game/tutorial/OffScreenIndicator.h"

// The look of the tutorial's pointers. All start hidden and block nothing.
namespace pantry {

/// A beating golden rim round a control, and an arrow that points at it from one side.
Panel addPressHint(Object& control, std::string name, Vec2 side = anchors::top);
/// The rim alone.
Panel addRim(const Holder& control, float radius);
/// A hand whose fingertip is at the middle of the widget that is returned.
Panel addHand(const Holder& parent);
/// A hand that drags from the middle of the widget that is returned, along a trail.
Panel addDragHint(const Holder& parent, std::string name, Vec2 way);
/// A hand that taps a place of the world. `screen` covers the whole screen.
Panel addTapHint(const Holder& screen, std::string name, Whereabouts place);

/// An arrow that bobs in the world, its tip `lift` metres over a place.
Object& addWorldArrow(std::string name, Whereabouts place, float lift, float scale = 1);
/// A disabled target of the off-screen indicator. `screen` covers the whole screen.
IndicatorTarget& addIndicatorTarget(const Holder& screen, std::string name, Icon icon, Whereabouts place);

} // namespace pantry
