#pragma once

#include "engine/core/Object.h"

namespace pantry {

/// The player's profile holder. The first one lasts the whole run.
class Data : public Component {
public:
    static inline Ref<Data> instace;

    /// There is no profile beyond the save itself, so there is nothing to load.
    void LoadProfile() {}

    void onFirstFrame() override {
        if (instace)
            return;
        object().keepAcrossScenes();
        instace = this;
    }
};

} // namespace pantry
