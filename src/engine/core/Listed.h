#pragma once

#include "engine/core/Component.h"

namespace pantry {

/// A component whose running instances can be gone through without searching the scene.
template <class T>
class Listed : public Component {
public:
    /// In no particular order.
    static const std::vector<T*>& allRunning() { return list; }

protected:
    void enrol(bool running) final {
        if (running) {
            place = list.size();
            list.push_back(static_cast<T*>(this));
        } else {
            list[place] = list.back();
            static_cast<Listed*>(list[place])->place = place;
            list.pop_back();
        }
    }

private:
    static inline std::vector<T*> list;
    std::size_t place = 0;
};

} // namespace pantry
