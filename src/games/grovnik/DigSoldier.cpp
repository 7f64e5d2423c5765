/*
 * Runs the player outside the battle. Each late frame sweeps a fan of rays for the sensor and
 * shows or hides the digging effects according to `state`. Triggers lead either to a pickup, which
 * changes the body and the power, or to Engage, which ends the walking. Followers are kept in one
 * list, which decides the free slots, the power and who falls first in the battle.
 */
#include "games/grovnik/DigSoldier.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "framework/ui/InGameUI.h"
#include "games/grovnik/Bodies.h"

namespace Tarvo {
namespace {

constexpr int kTankPower = 5;
constexpr float kBoardingHeight = 3, kBoardingSeconds = 1;
constexpr float kMergeSeconds = 0.5f;
constexpr int kMergedFollowerBody = 1;

}  // namespace

void DigSoldier::OnStart() {
    // Detect divides by rayCount - 1, so a single ray would mean a division by zero.
    if (rayCount < 2) Fail("The soldier's sensor needs a rayCount of at least 2");
    sensor_ = Owner().GetBelow<SensorUI>();
    clipperXZ_ = Owner().GetBelow<GrovnikGame::ClipperXZ>();
    walker_ = Owner().Get<SlideMoveTopDown>();
    digSound_ = Owner().Get<AudioSource>();
}

void DigSoldier::OnPhysicsStep() {
    if (psSand->IsActiveInScene()) Haptics::Pulse(Haptic::Selection);
    if (Keys::Pressed(Key::T)) DebugChange();
}

// In the walk state the walker is switched on again every frame, so disabling it lasts only once
// `state` has changed. The idle state leaves walker and effects as they are.
void DigSoldier::OnLateFrame() {
    Detect();
    if (state == State::battle) ShowDigging(false);
    if (state == State::walk) {
        walker_->SetEnabled(true);
        ShowDigging(Pointer::Held() && DetectSand());
    }
}

void DigSoldier::OnTriggerBegin(Collider& other) {
    const Object& touched = other.Owner();
    if (touched.tag == "Item") {
        if (const auto item = touched.Get<DigItem>()) PickUp(*item);
    } else if (touched.tag == "Trap") {
        if (const auto formation = touched.Get<Formation>()) Engage(*formation);
    }
}

// With 45 degrees and 10 rays the step is 5 and five rays lie to the left, so the headings run
// from -25 to 20 degrees. The nearest hit counts, whichever ray made it.
void DigSoldier::Detect() {
    const float step = DetectAngle / static_cast<float>(rayCount - 1);
    const int raysToTheLeft = rayCount / 2;
    const Vec3 from = Owner().Position() + kUp * DetectH;

    // Starting afresh lets the sensor go dark when the squad is out of reach, since 999 is beyond
    // the default distances.
    minDist = kNothingDetected;
    for (int ray = 0; ray < rayCount; ++ray) {
        const Quat heading = Owner().Rotation() * AngleAxis(step * static_cast<float>(ray - raysToTheLeft), kUp);
        const auto hit = Physics::Linecast(from, from + heading * kForward * DetectDistance, {.layers = targetLayer});
        if (hit) minDist = std::min(minDist, hit->distance);
    }
    sensor_->state = BarsAt(minDist);
}

// The limits are inclusive and tested from the nearest outwards: with the defaults, 2 gives three
// bars, 4 gives two, 6 gives one and 6.1 none.
int DigSoldier::BarsAt(float distance) const {
    if (distance <= CloseDistance) return 3;
    if (distance <= WarningDistance) return 2;
    return distance <= DetectDistance ? 1 : 0;
}

void DigSoldier::ShowDigging(bool digging) const {
    psSand->SetActive(digging);
    digSound_->SetEnabled(digging);
}

// A null or repeated follower is ignored, so nobody counts twice in GetPower. The newcomer's brush
// gets the soldier's terrain, so that both cut the same sand.
void DigSoldier::AddFollower(Ref<SoliderFollower> follower) {
    if (!follower || std::ranges::find(followers, follower) != followers.end()) return;
    follower->Brush().terrain = clipperXZ_->terrain;
    follower->target = FreeSlot();
    followers.push_back(follower);
    Haptics::Pulse(Haptic::MediumImpact);
}

// A slot is taken while a listed follower has it as its target, so removing a follower frees its
// slot without further bookkeeping.
Object& DigSoldier::FreeSlot() const {
    for (Object* slot : formations.at(formationIndex)->Children()) {
        const auto holdsIt = [slot](const Ref<SoliderFollower>& follower) {
            return follower->target == Ref<Object>(slot);
        };
        if (std::ranges::none_of(followers, holdsIt)) return *slot;
    }
    return Owner();
}

void DigSoldier::PickUp(DigItem& item) {
    // The flag is cleared in the same step that reads it, so touching the item again during the
    // jump starts no second boarding.
    if (!std::exchange(item.Activated, false)) return;
    if (item.type == DigItem::Type::Tank) StartRoutine(SwitchToTankCO(item));
}

// The item stays visible until the soldier has landed on it. The new power replaces the old one:
// with three followers GetPower rises from 4 to 8.
Routine DigSoldier::SwitchToTankCO(Ref<DigItem> item) {
    Tween::Jump(Owner(), item->Owner().Position(), kBoardingHeight, 1, kBoardingSeconds);
    co_await Seconds(kBoardingSeconds);
    item->Owner().SetActive(false);
    SwitchTransform(kTankBody);
    power = kTankPower;
}

void DigSoldier::SwitchTransform(int index) const {
    GrovnikGame::ShowOnly(transforms, index);
}

// Followers gather at the soldier, change bodies there and return to the places noted before they
// moved.
Routine DigSoldier::DebugChangeCO() {
    InGameUI::Instance().ShowHand({Vec2(Camera::Main().WorldToScreen(Owner().Position())), 0}, kMergeSeconds);
    std::vector<Vec3> places;
    for (const Ref<SoliderFollower>& follower : followers) {
        places.push_back(follower->Owner().Position());
        Tween::Move(follower->Owner(), Owner().Position(), kMergeSeconds);
    }
    co_await Seconds(kMergeSeconds);

    for (int i = 0; i < Count(followers); ++i) {
        followers[i]->SwitchTransform(kMergedFollowerBody);
        // One that has joined meanwhile has no place to go back to.
        if (i < Count(places)) Tween::Move(followers[i]->Owner(), places[i], kMergeSeconds);
    }
    SwitchTransform(kMergedBody);
    // The walker keeps an animator reference of its own, so both must move to the new body
    // together.
    walker_->animator = animator = transforms[kMergedBody]->Get<Animator>();
    shootAgent = GrovnikGame::HolsteredShooter(*transforms[kMergedBody]);
}

}  // namespace Tarvo
