#include "playtest/DrawnBodies.h"
#include "content/models/Checkout.h"
#include "content/models/Person.h"
#include "engine/Engine.h"
#include "engine/render/MeshView.h"

#include <gtest/gtest.h>

namespace pantry {
namespace {

/// Two people standing at rest, arms hanging, facing the same way with `apart` metres between them along x.
class DrawnBodiesTest : public testing::Test {
protected:
    DrawnBodiesTest() {
        for (Object** person : {&one, &other}) {
            *person = &world().add("Person").addChild("Figure");
            buildPerson(**person, cast::shoppers()[0], false);
        }
        // Hanging straight down, as it does from a shopper's hand.
        Object& grip = addGrip(*one, skeleton::Left, "Carrying");
        grip.setRotation(one->rotation());
        basket = &grip.addChild("Basket");
        basket->add<MeshView>(models::basket(palette::accent));
    }

    Touching standApart(float apart) {
        other->parent()->setPosition({apart, 0, 0});
        return deepestTouch(drawnBody(*one), drawnBody(*other));
    }

    Engine engine;
    Object* one;
    Object* other;
    Object* basket;
};

TEST_F(DrawnBodiesTest, ArmsAtTheSidesTouchOnlyWhenShouldersDo) {
    basket->hide();
    EXPECT_LT(standApart(0.6f).depth, 0);
    const Touching close = standApart(0.45f);
    EXPECT_GT(close.depth, 0.05f);
    EXPECT_NE(close.parts.find("arm"), std::string::npos) << close.parts;
}

TEST_F(DrawnBodiesTest, ABasketReachesPastTheArmOnItsOwnSide) {
    // On the right, away from the basket, they stand clear; on the left the basket is in the other's arm.
    EXPECT_LT(standApart(0.56f).depth, 0);
    const Touching basketSide = standApart(-0.56f);
    EXPECT_GT(basketSide.depth, 0.03f);
    EXPECT_NE(basketSide.parts.find("Basket"), std::string::npos) << basketSide.parts;

    basket->hide();
    EXPECT_LT(standApart(-0.56f).depth, 0) << "a hidden basket is not drawn";
}

TEST_F(DrawnBodiesTest, OneStandingInsideAnotherIsDeepInside) {
    basket->hide();
    const Touching inside = standApart(0.1f);
    EXPECT_GT(inside.depth, 0.2f) << inside.parts;
}

} // namespace
} // namespace pantry
