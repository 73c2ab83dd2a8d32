#pragma once

#include "engine/core/Component.h"
#include "engine/navigation/Navigation.h"

namespace pantry {

/// Keeps the `LineView` of its object on the way from there to a destination. It rests while that view is disabled.
class RouteLine final : public Component {
public:
    Ref<Object> destination;
    Travel travel = Travel::OnFoot;
    float cornerRadius = 1; ///< Corners are rounded over this many metres.

    /// The line as last drawn, from the object to the destination; empty while there is none.
    const std::vector<Vec3>& points() const { return drawn; }

    void onLateFrame() override;

private:
    std::vector<Vec3> drawn;
    Route path;
    double nextSearch = 0;
};

} // namespace pantry
