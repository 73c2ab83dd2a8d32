#pragma once

#include "engine/core/Service.h"
#include "engine/core/Tween.h"

namespace pantry {

/// Holds and advances every tween. Rules start them through the `tween` functions.
class Tweens : public Service<Tweens> {
public:
    Tweens();
    ~Tweens();

    Tween add(const Tracked& target, float duration, std::function<void(float)> apply);
    void stopAll(const Tracked& target);
    void update();
    int count() const { return int(all.size()); }

private:
    std::vector<std::unique_ptr<Tween::State>> all;
};

} // namespace pantry
