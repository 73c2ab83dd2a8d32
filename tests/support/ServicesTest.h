#pragma once

#include "app/Application.h"
#include "content/scenes/Services.h"
#include "engine/ui/Button.h"
#include "support/TemporaryFolder.h"
#include "support/WorldTest.h"

namespace pantry {

/// The application with a scene that holds nothing but the services.
class ServicesTest : public testing::Test {
protected:
    /// Runs no frame, so that a test can still put providers of its own in place.
    void launch() {
        game.reset();
        game.emplace(ApplicationOptions{
            .paths = Paths::allIn(folder.path), .configuration = {.online = settings}, .scene = addServices});
    }
    void runSeconds(float duration) {
        for (long frames = std::lround(60 * duration); frames > 0; --frames)
            game->step();
    }
    void reloadScene() {
        world().loadScene(world().sceneName());
        game->step();
    }

    static bool shows(std::string_view name) {
        return std::ranges::any_of(world().allObjects(),
                                   [&](Object* object) { return object->isActive() && object->name == name; });
    }
    void press(std::string_view button) {
        ASSERT_TRUE(shows(button)) << button;
        world().findNamed(button)->get<Button>().click();
        game->step();
    }

    TemporaryFolder folder;
    OnlineSettings settings{.askConsent = false};
    LogRecorder log;
    std::optional<Application> game;
};

} // namespace pantry
