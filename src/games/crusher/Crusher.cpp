/*
 * Keeps the stored upgrades, builds the arm and drives it by dragging. OnStart fills the tank and
 * calls InitArms, which lays the pieces out straight and hands them to the IK solver. During play,
 * OnFrame moves only the target; the solver sees that it has moved and bends the arm after it. The
 * same movement is charged as fuel, and an empty tank ends the attempt.
 */
#include "games/crusher/Crusher.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "framework/BinaryPrefs.h"
#include "framework/GameManager.h"

namespace Tarvo {
namespace {

constexpr const char* kLengthKey = "CRUSHER_LENGTH";
constexpr const char* kFuelKey = "CRUSHER_FUEL";
constexpr const char* kDamageKey = "CRUSHER_DAMAGE";
constexpr float kFuelPerLevel = 0.1f;
/// Buying length level L costs 100 x (L - 1) coins, so a full purse (2^31 - 1) reaches 6554 at most. A stored level
/// beyond that is damage, and would otherwise build an arm of up to two billion pieces.
constexpr int kMostLengthLvl = 6554;

}  // namespace

int Crusher::LengthLvl() {
    return BinaryPrefs::GetInt(kLengthKey, 1);
}

void Crusher::SetLengthLvl(int level) {
    BinaryPrefs::SetInt(kLengthKey, level);
}

int Crusher::FuelLvl() {
    return BinaryPrefs::GetInt(kFuelKey, 1);
}

void Crusher::SetFuelLvl(int level) {
    BinaryPrefs::SetInt(kFuelKey, level);
}

int Crusher::DamageLvl() {
    return BinaryPrefs::GetInt(kDamageKey, 1);
}

void Crusher::SetDamageLvl(int level) {
    BinaryPrefs::SetInt(kDamageKey, level);
}

void Crusher::OnStart() {
    maxEnergy += kFuelPerLevel * static_cast<float>(FuelLvl());
    energy = energyBar->max = energyBar->value = maxEnergy;
    InitArms();
}

void Crusher::InitArms() {
    ResetArms();
    // Two is added for the base and the head: level 1 gives three pieces, level 4 gives six.
    armLength = std::clamp(LengthLvl(), 1, kMostLengthLvl) + 2;

    const auto& [base, segment, head] = armsPrefab;
    // Base and head are the prefab objects themselves, put back in place at each rebuild; only the
    // middle segments are spawned.
    arms.emplace_back(base->SetLocalPose(kZero, kNoRotation));
    float height = dists[0];
    for (int i = 0; i < armLength - 2; ++i) {
        arms.emplace_back(segment->Spawn(armRoot).SetLocalPosition({0, height, 0}));
        // With dists of {2, 1.5} and two segments, these stand at 2 and 3.5, and the head at 5.
        height += dists[1];
    }
    arms.emplace_back(head->SetLocalPose({0, height, 0}, kNoRotation));
    // Built from the base up, but the solver wants its bones tip first.
    std::ranges::reverse(arms);

    iKSolver->bones.clear();
    for (const Ref<Object>& piece : arms) iKSolver->bones.push_back({.bone = piece});
    iKSolver->Initialize();
}

void Crusher::ResetArms() {
    // Inside their pivots, the local poses of base and head would mean something else.
    iKSolver->ResetHierarchy();
    // Skips the head at the front and the base at the back, which the next arm uses again. With no
    // arm yet, the loop doesn't run.
    for (int i = 1; i < Count(arms) - 1; ++i) arms[i]->SetActive(false);
    arms.clear();
}

void Crusher::InitializeArms() const {
    iKSolver->Initialize();
    iKSolver->Solve();
}

void Crusher::MoveForward(float value) const {
    // With a range of {2, 6}, a value of 0 puts z at -2, 0.5 at -4 and 1 at -6.
    target->SetPosition(WithZ(target->Position(), -(maxDistaceX.x + (maxDistaceX.y - maxDistaceX.x) * value)));
}

void Crusher::OnFrame() {
    if (!GameManager::IsPhase(GamePhase::GAME)) return;
    if (Pointer::Pressed()) {
        // Starting afresh at each press keeps the target from jumping by the gap between two
        // drags.
        lastPos_ = Pointer::Position();
        return;
    }
    if (!Pointer::Held() || GameManager::IsPointerOverUIObject()) return;

    const Vec2 delta = (Pointer::Position() - lastPos_) * scale;
    lastPos_ = Pointer::Position();
    target->Move({delta, 0});
    // At the default scale and cost, a drag of 50 pixels moves the target 5 units and burns 5
    // fuel.
    Burn(Length(delta) * energyCost);
}

void Crusher::Burn(float fuel) {
    energy = std::max(energy - fuel, 0.0f);
    // Leaving the GAME phase also stops OnFrame from burning more.
    if (energy <= 0) GameManager::ChangePhase(GamePhase::FAILURE);
    energyBar->value = energy;
}

}  // namespace Tarvo
