/*
 * Runs one animal through its life: wild, then in the line, then perhaps leading it, and at last
 * thrown off. Only the leader drives its own body and reacts to triggers; Animals places the
 * followers. A touch goes either to Meet, which hands a wild animal to the line, or to Crash,
 * which has the line drop its leader and call OnDead here.
 */
#include "games/animals/Animal.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/physics/Collider.h"
#include "framework/ui/InGameUI.h"
#include "games/animals/Animals.h"

namespace Tarvo {

void Animal::OnCreate() {
    IsWild = true;
    rb_ = Owner().Get<Body>();
    slideMoveSimple_ = Owner().Get<SlideMoveSimple>();

    // The last child is no look and stays as it is: of four children, one of the first three is
    // shown. The animator is taken from the shown one and may be missing.
    const int looks = Owner().ChildCount() - 1;
    const int chosen = Random().Int(0, looks);
    for (int i = 0; i < looks; ++i) Owner().Child(i).SetActive(i == chosen);
    animator_ = Owner().Child(chosen).Get<Animator>();
}

void Animal::OnStart() {
    // An odd x within the parent: a draw of 3 gives 7. The line must clear IsWild before this
    // runs, or its animals would be moved sideways.
    if (IsWild)
        Owner().SetLocalPosition(WithX(Owner().LocalPosition(), static_cast<float>(2 * Random().Int(0, 5) + 1)));
}

float Animal::EaseToward(float x, float targetX, float followSpeed, float minDist) {
    // With speed 10, a frame of 0.02 and minDist 0.25, a distance of 0.5 closes by 0.4 of itself;
    // a distance of 1 would give 0.8 and is held to 0.5. minDist must not be 0.
    return Lerp(x, targetX, std::min(followSpeed * Time::Delta() * std::abs(targetX - x) / minDist, 0.5f));
}

void Animal::OnFrame() {
    if (!follow) return;
    const Vec3 position = Owner().Position();
    Owner().SetPosition(WithX(position, EaseToward(position.x, follow->Position().x, followSpeed, minDist)));
}

void Animal::SetHead() {
    IsHead = true;
    if (slideMoveSimple_) slideMoveSimple_->SetEnabled(true);
}

void Animal::Run() const {
    // Followers get the animation but no velocity, since the line sets their positions itself.
    if (IsHead) rb_->SetVelocity(Owner().Forward() * walkSpeed);
    if (animator_) animator_->SetInt("animation", kRunning);
}

void Animal::Stop() const {
    rb_->SetVelocity(kZero);
    if (animator_) animator_->SetInt("animation", kStopped);
}

void Animal::OnTriggerBegin(Collider& other) {
    // Two obstacles met in one step cost one animal, not its successor as well.
    if (!IsHead || dead_) return;
    if (other.Owner().tag == "Animal") Meet(other.Owner());
    if (other.Owner().tag == "Player") Crash();
}

void Animal::Meet(const Object& other) const {
    Haptics::Pulse(Haptic::MediumImpact);
    // Animals of the line carry the same tag. AddAnimal clears IsWild, so a second touch does not
    // add the same one twice.
    if (const Ref<Animal> animal = other.Get<Animal>(); animal && animal->IsWild) {
        Animals::Instance().AddAnimal(*animal);
        ps->Play();
        InGameUI::Instance().ShowAddScore("+1");
    }
    Log::Debug("{}", other.name);
}

void Animal::Crash() const {
    Haptics::Pulse(Haptic::HeavyImpact);
    // Detached first, or the particles would fly off with the body that OnDead throws.
    ps->Owner().SetParent(nullptr);
    ps->Play();
    ps->Owner().Destroy(2);
    Animals::Instance().RemoveAnimal();
}

void Animal::OnDead() {
    // IsHead stays true after death, so this flag is what silences further triggers.
    dead_ = true;
    if (slideMoveSimple_) slideMoveSimple_->SetEnabled(false);
    knockBackForce.x *= Random().Int(0, 2) == 0 ? -1 : 1;
    // Undoes what held the animal level while it ran, so that it can rise, tumble and fall.
    rb_->SetGravity(true).SetKinematic(false).Unfreeze().SetVelocity(knockBackForce);
    for (const Ref<Collider>& collider : Owner().GetAllBelow<Collider>()) collider->SetEnabled(false);
    Owner().Destroy(3);
}

}  // namespace Tarvo
