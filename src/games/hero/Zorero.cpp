/*
 * Runs the hero in the fight. Each frame it allows movement and uses the activated skills, unless
 * the game is paused or hp is gone; each physics step it gathers pickups and moves the hp bar.
 * Damage comes through OnHurt, and the hit that empties hp during play leads to the FAILURE phase.
 * OnStart has to run before any upgrade, since it stores the base values and finds the skills that
 * upgrades work on.
 */
#include "games/hero/Zorero.h"

#include "engine/feedback/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "games/hero/Pooled.h"
#include "games/hero/ZorDamageOnTouch.h"
#include "games/hero/ZorGameManager.h"
#include "games/hero/ZorPickup.h"

namespace HeroGame {
namespace {

constexpr int kScanRays = 12;
constexpr float kBarHeight = 3;
constexpr Vec3 kPopupOffset{0, 2, 2};

}  // namespace

void Zorero::OnStart() {
    baseMaxHp_ = maxHp;
    basePickupRadius_ = pickupRadius;
    animator_ = Owner().GetBelow<Animator>();
    rb_ = Owner().Get<Body>();
    slideMoveTopDown_ = Owner().Get<SlideMoveTopDown>();
    // Set before ShowExp, because at level 0 the experience needed would be 0.
    level = 1;
    ShowExp();
    Time::SetTargetFrameRate(60);
    skills = Owner().GetAllBelow<ZorSkill>();
    for (const Ref<ZorSkill>& skill : skills) skill->owner = this;
}

void Zorero::OnFrame() {
    const bool paused = ZorGameManager::IsPaused();
    const bool fighting = !paused && hp > 0;
    slideMoveTopDown_->SetEnabled(fighting);
    if (rb_->IsKinematic() != paused) rb_->SetKinematic(paused);
    if (!fighting) return;
    for (const Ref<ZorSkill>& skill : skills) {
        if (skill->activated) skill->OnUse();
    }
}

void Zorero::OnPhysicsStep() {
    DetectPickups();
    Object& bar = hpUI->Owner();
    const float height = Camera::Main().WorldToScreen(Owner().Position() + kUp * kBarHeight).y;
    // Only the height comes from the point above the hero; the goal keeps the bar's own x and z.
    bar.SetPosition(Slerp(bar.Position(), WithY(bar.Position(), height), 0.5f));
}

void Zorero::DetectPickups() {
    for (const Ref<Collider>& near :
         Physics::OverlapSphere(Owner().Position(), pickupRadius, {.layers = pickupLayer})) {
        if (const Ref<ZorPickup> pickup = near->Owner().Get<ZorPickup>()) pickup->SetValue(*this);
        // Without this the next physics step would find the same pickup and start its hop again.
        // ZorEnemy::Drop switches the collider back on.
        near->SetEnabled(false);
    }
}

Routine Zorero::PickupItemCO(Ref<Object> item) const {
    co_await Seconds(0.6f);
    if (item) item->SetActive(false);
}

std::vector<Ref<ZorEnemy>> Zorero::DetectNearestEnemies() const {
    std::vector<Ref<ZorEnemy>> found;
    for (int i = 0; i < kScanRays; ++i) {
        // Twelve rays lie 30 degrees apart, starting from where the hero faces: ray 3 points 90
        // degrees to the side.
        const Vec3 direction = AngleAxis(360.0f / kScanRays * static_cast<float>(i), kUp) * Owner().Forward();
        const auto hit = Physics::Raycast({Owner().Position() + kUp, direction},
                                          {.maxDistance = detectRadius, .layers = enemyLayer});
        if (!hit) continue;
        if (const Ref<ZorEnemy> enemy = hit->Other().Get<ZorEnemy>()) found.push_back(enemy);
    }
    return found;
}

void Zorero::OnTriggerStay(Collider& other) {
    const Ref<ZorDamageOnTouch> source = other.Owner().Get<ZorDamageOnTouch>();
    if (!source || ZorGameManager::IsPaused()) return;
    // This repeats for as long as the contact lasts; OnHurt drops the calls that come while the
    // hero is invisible, which spaces the hits out.
    OnHurt(source->RollDamage(), source->knockBackForce, Normalized(Owner().Position() - other.Owner().Position()));
}

void Zorero::OnHurt(float damage, float knockbackForce, Vec3 dir) {
    // The check on hp keeps a dead hero from dying a second time.
    if (invisible || hp <= 0) return;
    Haptics::Pulse(Haptic::MediumImpact);
    // Armor of 3 against a hit of 2 gives 0, not healing. Such a hit still shows its popup and
    // starts the moment of safety.
    damage = std::max(damage - _def, 0.0f);
    ZorCharacter::OnHurt(damage, knockbackForce, dir);
    hpUI->value = hp / maxHp;

    Object& popup = ShowPopup(kHeroPopup, Owner().Position() + kPopupOffset, fmt::format("-{}", ToInt(damage)));
    popup.SetParent(Owner());
    Tween::MoveLocalZ(popup, popup.LocalPosition().z + 2, 0.8f);

    if (hp <= 0 && GameManager::IsPhase(GamePhase::GAME)) Die();
}

void Zorero::Heal() {
    hp = maxHp;
    hpUI->value = 1;
}

void Zorero::Die() {
    animator_->SetTrigger("Die");
    rb_->SetKinematic();
    slideMoveTopDown_->SetEnabled(false);
    GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace HeroGame
