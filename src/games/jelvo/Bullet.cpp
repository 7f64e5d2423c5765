/*
 * Handles a shot's impact effect and its damage on separate paths. Each physics step casts a
 * sphere along the way the bullet is about to cover and plays the effect where that hits. The
 * contact callback deals the damage and deactivates the bullet.
 */
#include "games/jelvo/Bullet.h"

#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "games/jelvo/Jelvo.h"
#include "games/jelvo/JelvoBoss.h"

namespace Tarvo {
namespace {

void PlayDetached(Particles& effect) {
    effect.Owner().SetParent(nullptr);
    effect.Play();
}

}  // namespace

void Bullet::OnStart() {
    rb_ = Owner().Get<Body>();
    sphere_ = Owner().Get<SphereCollider>();
    projectileParticle->Play();
    // Detached, so the flash stays where the shot was fired.
    if (muzzleParticle) PlayDetached(*muzzleParticle);
}

void Bullet::OnPhysicsStep() {
    const std::optional<Hit> hit = LookAhead();
    if (!hit) return;
    impactParticle->Owner().SetPosition(hit->point + hit->normal * collideOffset).SkipSmoothing();
    PlayDetached(*impactParticle);
}

std::optional<Hit> Bullet::LookAhead() const {
    const Vec3 velocity = rb_->Velocity();
    const Vec3 heading = rb_->UsesGravity() ? velocity + Physics::Gravity() * Time::Delta() : velocity;
    // Looks one step ahead: at speed 20 and a step of 0.02 seconds, that is 0.4 units.
    return Physics::SphereCast({Owner().Position(), Normalized(heading)}, sphere_ ? sphere_->Radius() : colliderRadius,
                               {.maxDistance = Length(velocity) * Time::Delta(), .layers = layers});
}

void Bullet::OnContactBegin(const Contact& contact) {
    // Power counts in hundredths of a hit point: 250 takes off 2.5.
    const float damage = static_cast<float>(GameManager::Power()) / 100;
    if (const Ref<Jelvo> jelvo = contact.Other().Get<Jelvo>()) {
        jelvo->Hurt(damage);
    } else if (const Ref<JelvoBoss> boss = contact.Other().Get<JelvoBoss>()) {
        boss->OnHurt(damage);
    }
    Owner().SetActive(false);
}

}  // namespace Tarvo
