/*
 * Spins the blade and, while a piece touches the collider, either blends it or chops it into
 * smaller ones. Blended area becomes drops for the WaterSpawner, and enough drops win.
 */
#include "games/slice/FruitBlender.h"

#include "engine/core/Time.h"
#include "framework/GameManager.h"
#include "games/slice/WaterSpawner.h"

namespace SliceGame {
namespace {

constexpr double kDropsPerArea = 2;

}  // namespace

void FruitBlender::OnFrame() {
    blade->TurnAboutSelf({0, rotateSpeed * Time::Delta(), 0});
}

void FruitBlender::OnContactStay2D(Collider2D& other) {
    const Ref<MultiplierObj> piece = other.Owner().Get<MultiplierObj>();
    if (!piece || !piece->sliceable) return;

    const float area = piece->sliceable->Area();
    if (area <= minSize) {
        Blend(*piece, area);
    } else if (Time::Now() - lastBlendTime >= dura) {
        lastBlendTime = Time::Now();
        piece->sliceable->Explode();
    }
}

void FruitBlender::Blend(MultiplierObj& obj, double size) {
    // An area of 1.2 with 0.4 owed gives 2.8: two drops fall and 0.8 is carried over.
    countS += kDropsPerArea * size;
    if (countS >= 1) {
        const int drops = ToInt(countS);
        WaterSpawner::Instance().Spawn(drops);
        totalCount += drops;
        countS -= drops;
        if (totalCount >= targetCount) GameManager::ChangePhase(GamePhase::SUCCESS);
    }
    obj.Owner().SetActive(false);
}

}  // namespace SliceGame
