/*
 * Poses a gunman's bones late in the frame until the duel is over for him. The loser falls in the
 * frame that finds him down, while the winner keeps moving until the phase changes and then
 * cheers. Setting done_ makes either ending happen once and stops the posing.
 */
#include "games/draw/scene/Actor.h"

#include <cmath>

#include "art/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "framework/GameManager.h"

namespace DrawShooterGame {

using Art::Bone;

void Actor::OnLateFrame() {
    if (done_) return;
    sight->SetActive(gunman->activated);
    if (gunman->IsDown()) {
        Fall();
        done_ = true;
    } else if (GameManager::IsPhase(GamePhase::SUCCESS) || GameManager::IsPhase(GamePhase::FAILURE)) {
        Cheer();
        done_ = true;
    } else {
        // Swaying moves the chest and with it the shoulder, so it has to come before the arm is
        // aimed.
        if (gunman->activated) Sway();
        ReachForGun();
    }
}

void Actor::Sway() {
    const float recoil = Dot(Owner().Get<Body>()->Velocity(), Owner().Forward());
    // Moving back at 5 units per second aims for a lean of -50 degrees, and at 60 frames per
    // second each frame covers about 0.23 of what is left.
    lean_ = Lerp(lean_, 10 * recoil, 14 * Time::Delta());
    const float breath = 2.5f * std::sin(4 * Time::Now());
    figure->BoneAt(Bone::Chest).SetLocalAngles({lean_ + breath, 0, 0});
    // Subtracting the breath evens out the chest's movement, and the head tips by up to 18 degrees
    // after the gun.
    figure->BoneAt(Bone::Head).SetLocalAngles({-18 * gunman->Aim().y - breath, 0, 0});
}

void Actor::ReachForGun() const {
    Object& arm = GunSide(Bone::ArmR);
    const Quat body = figure->Owner().Rotation();
    // An arm at rest hangs along the body's down. The turn from there to the gun is applied on top
    // of the body's rotation.
    arm.SetRotation(RotationBetween(body * kDown, gunman->gun->Position() - arm.Position()) * body);
    GunSide(Bone::ForearmR).SetLocalRotation(kNoRotation);
}

void Actor::Fall() {
    figure->SetFace(Art::Face::Cry);
    Audio::Play(Art::Sounds::Hit());
    // Left alone, the shield would drop in one piece and its balls roll on for ever.
    for (const Ref<Body>& ball : gunman->shield->GetAllBelow<Body>()) {
        ball->SetDrag(1).SetAngularDrag(3).AddVelocity({chance_.InCircle() * 1.5f, chance_.Float(-1.5f, 1.5f)});
    }
}

void Actor::Cheer() const {
    gunman->gun->SetParent(figure->SocketAt(leftHanded ? Art::Socket::LeftHand : Art::Socket::RightHand));
    gunman->gun->SetLocalPose(kZero, kNoRotation);
    figure->Anim().SetEnabled(true);
    figure->Anim().SetTrigger("Cheer");
}

}  // namespace DrawShooterGame
