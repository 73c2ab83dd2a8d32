#pragma once

#include "game/player/GenericBehaviour.h"

namespace pantry {

/// Walking, running, sprinting and jumping. It turns the body and sets "Speed"; the animation does the travelling.
class MoveBehaviour final : public GenericBehaviour {
public:
    static constexpr std::string_view jumpBool = "Jump";

    /// Values of "Speed", not metres a second.
    float walkSpeed = 0.15f;
    float runSpeed = 1;
    float sprintSpeed = 2;
    float speedDampTime = 0.1f;
    std::string jumpButton = "Jump";
    float jumpHeight = 1.5f;
    float jumpInertialForce = 10;
    /// What "Speed" is heading for.
    float speed = 0;

    void LocalFixedUpdate() override;

    void onFirstFrame() override;
    void onDisable() override;
    void onFrame() override;
    void onCollisionStay(const Contact& contact) override;
    void onCollisionExit(const Contact& contact) override;

private:
    void MovementManagement(float horizontal, float vertical);
    Vec3 Rotating(float horizontal, float vertical);
    void JumpManagement();
    void RemoveVerticalVelocity();
    float fastestTakeOff() const;
    void takeOff();
    void endJump();
    void setFriction(float friction);

    float speedSeeker = 0;
    bool jump = false;
    bool isColliding = false;
};

} // namespace pantry
