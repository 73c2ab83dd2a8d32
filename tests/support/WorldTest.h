#pragma once

#include "engine/core/World.h"

#include <gtest/gtest.h>

namespace pantry {

/// Any logged error fails the test that is running, unless it was announced here first.
void expectLoggedError(std::string_view containing);

/// An empty world on a fixed clock. A fixture derives from it and adds the systems it needs as members.
class WorldTest : public testing::Test {
protected:
    static constexpr float frameSeconds = 1.0f / 60;

    void runFrames(int count = 1) {
        for (int i = 0; i < count; ++i)
            stage.runFrame(frameSeconds);
    }
    void runSeconds(float duration) { runFrames(int(std::ceil(duration / frameSeconds))); }

    World stage;
};

} // namespace pantry
