#include "game/shop/ShopTest.h"
#include "playtest/Walking.h"

namespace pantry {
namespace {

class ShopInteriorTest : public ShopTest {};

/// Behind the computer desk stand a potted plant and, over it, a hanging basket. Whoever sprints and jumps about on
/// the desk, toward that corner or into the wall beside it, can still get down and walk away.
TEST_F(ShopInteriorTest, WhoeverClimbsOnTheComputerDeskCanGetDownAgain) {
    open();
    Object& body = walker();
    const Vec3 floorBeside{4, 0, 8};
    for (const float startX : {5.7f, 5.9f, 6.1f})
        for (const float aimX : {6.2f, 6.5f, 7.0f, 8.0f, 10.0f}) {
            SCOPED_TRACE(fmt::format("from x = {}, leaping toward x = {}", startX, aimX));
            body.setPosition(floorBeside);
            player.wait(0.3f);
            turnView(player, 0);
            body.setPosition({startX, 1, 8.9f});
            player.wait(0.5f);
            ASSERT_GT(body.position().y, 0.8f) << "it stands on the desk";

            const int sprint = player.hold("Sprint");
            for (int leap = 0; leap < 6; ++leap) {
                steer(player, Vec3(aimX, 0, 10.4f) - body.position());
                player.wait(0.5f);
                player.pressKey(keys::space);
            }
            player.lift(sprint);
            for (int step = 0; step < 8 && glm::distance(level(body.position()), floorBeside) > 1; ++step) {
                steer(player, floorBeside - body.position());
                player.wait(0.5f);
                if (body.position().y > 0.05f)
                    player.pressKey(keys::space);
            }
            player.releaseStick();
            player.wait(1);
            EXPECT_LT(body.position().y, 0.05f);
            EXPECT_LT(glm::distance(level(body.position()), floorBeside), 1.5f);
        }
}

} // namespace
} // namespace pantry
