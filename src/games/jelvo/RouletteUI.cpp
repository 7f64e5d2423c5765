/*
 * Spins a wheel from a random angle, checks each frame whether it has slowed enough, then stores
 * its multiplier as the game's bonus and shows the completion screen a second later.
 */
#include "games/jelvo/RouletteUI.h"

#include "engine/core/Random.h"
#include "framework/GameManager.h"
#include "framework/ui/GameComplete.h"

namespace Tarvo {
namespace {

constexpr float kRestingSpeed = 0.02f;

}  // namespace

// Sectors are 45 degrees wide. Those centred on 0, 90, 180 and 270 pay 1, the rest 3: 130 leaves
// 40, which pays 3.
int RouletteUI::PrizeAt(float degrees) {
    const float inQuarter = std::fmod(degrees, 90.0f);
    return inQuarter <= 22.5f || inQuarter > 67.5f ? 1 : 3;
}

void RouletteUI::OnStart() {
    rb = Owner().GetBelow<Body>();
    Owner().SetActive(false);
}

void RouletteUI::Spin() {
    rb->Owner().SetAngles({0, 0, static_cast<float>(Random().Int(0, 360))});
    rb->SetAngularVelocity({0, 0, speed});
    isSpin = true;
}

void RouletteUI::OnFrame() {
    if (isSpin && Length(rb->AngularVelocity()) < kRestingSpeed) CheckResult();
}

void RouletteUI::CheckResult() {
    isSpin = false;
    GameManager::bonus() = ret = PrizeAt(rb->Owner().Angles().z);
    StartRoutine(CheckResultCO());
}

Routine RouletteUI::CheckResultCO() const {
    co_await Seconds(1);
    GameComplete::Instance().Show();
    Owner().SetActive(false);
}

}  // namespace Tarvo
