#include "game/customers/MoodBubble.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshView.h"
#include "game/customers/Customer.h"

namespace pantry {
namespace {

constexpr float lifetime = 2.2f, popTime = 0.22f;
constexpr Vec3 head{0, 1.6f, 0};
/// From the head, as the camera sees it.
constexpr Vec3 beside{0.22f, -0.17f, -0.2f};

/// It springs a little past its size, and shrinks away at the end.
float sizeAt(float age) {
    const float in = clamp01(age / popTime);
    return (in + 0.45f * std::sin(pi * in)) * clamp01((lifetime - age) / popTime);
}

} // namespace

MoodBubble::MoodBubble(Customer& shopper, Signs signs)
    : shopper(shopper), signs(std::move(signs)), bubble(shopper.object().addChild("MoodBubble")) {
    auto& view = bubble->add<MeshView>();
    view.unlit = true;
    view.castsShadow = false;
    bubble->hide();
}

const MeshPtr* MoodBubble::sign() const {
    const std::string& state = shopper->anim->stateName();
    if (shopper->isCustomerDeal)
        return state.starts_with("HappyExtra") || showing == &signs.delighted ? &signs.delighted : &signs.happy;
    return state.starts_with("Angry") ? &signs.angry : nullptr;
}

void MoodBubble::onLateFrame() {
    const MeshPtr* wanted = sign();
    // One who was cross a moment ago must not go on scowling beside a smile.
    if (wanted == &signs.happy && showing != wanted && shopper->isStanding())
        shopper->anim->play("Happy Idle");
    age = std::exchange(showing, wanted) == wanted ? age + frameTime() : 0;
    const Camera* camera = Camera::main();
    bubble->setShown(showing && camera && age > 0 && age < lifetime);
    if (!bubble->isShown())
        return;
    const Quat view = camera->object().rotation();
    bubble->get<MeshView>().mesh = *showing;
    bubble->setPose({object().position() + head + view * beside, view * euler(0, 0, 4 * std::sin(9 * age))});
    bubble->setLocalScale(sizeAt(age));
}

} // namespace pantry
