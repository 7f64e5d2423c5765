#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterMover.h"

namespace WalkersSample {
using namespace Tarvo;

/// Walks its object's CharacterMover by the arrow keys, and falls when there is no ground.
class Player final : public Component {
public:
    Ref<Animator> anim;  ///< Its integer "AnimationPar" is 1 while W is held.
    float speed = 600;
    float turnSpeed = 400;
    float gravity = 20;

    void OnFrame() override {
        CharacterMover& controller = *Owner().Get<CharacterMover>();
        anim->SetInt("AnimationPar", Keys::Held(Key::W) ? 1 : 0);
        if (controller.IsGrounded()) moveDirection_ = Owner().Forward() * (Input::Axis("Vertical") * speed);
        Owner().TurnAboutSelf(kUp * (Input::Axis("Horizontal") * turnSpeed * Time::Delta()));
        controller.Move(moveDirection_ * Time::Delta());
        moveDirection_.y -= gravity * Time::Delta();
    }

private:
    Vec3 moveDirection_;
};

}  // namespace WalkersSample
