/*
 * Runs the boss's side of the fight. GameBegin starts a loop of moves with one blob dropped per
 * round, while OnHurt adds up `damage`, shows it on the progress bar and declares success once it
 * reaches `hp`. The loop tests the same two values, but only between rounds.
 */
#include "games/jelvo/JelvoBoss.h"

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/tweens/Tween.h"
#include "framework/ui/ProgressBar.h"
#include "games/jelvo/JelvoGameManager.h"

namespace Tarvo {
namespace {

constexpr float kFlinchSeconds = 0.5f;
constexpr float kDropDepth = 2;

}  // namespace

void JelvoBoss::GameBegin() {
    damage = 0;
    StartRoutine(RandomMoveCO());
}

void JelvoBoss::OnHurt(float amount) {
    if (hp <= 0 || hp <= damage) return;
    damage += amount;
    GameManager::AddScore(amount);
    if (hp <= damage) {
        // Makes the test at the top turn away later hits, so success is declared once.
        hp = 0;
        Haptics::Pulse(Haptic::MediumImpact);
        GameManager::ChangePhase(GamePhase::SUCCESS);
        // A new punch waits until the last one has had its time, so that rapid hits don't stack
        // them.
        Owner().SetActive(false);
    } else if (Time::Now() - lastHurtTime_ > kFlinchSeconds) {
        lastHurtTime_ = Time::Now();
        Tween::PunchScale(Owner(), Vec3(0.5f), kFlinchSeconds);
    }
    ProgressBar::UpdateProgress(ToInt(damage));
}

Routine JelvoBoss::RandomMoveCO() const {
    while (damage < hp) {
        co_await MoveSideways();
        co_await DropJelvo();
        co_await MoveSideways();
        co_await MoveToHeight(moveRangeY.y);
        co_await MoveToHeight(moveRangeY.x);
    }
}

Routine JelvoBoss::DropJelvo() const {
    // A size given outright keeps the drop out of the level's count. It gets a fifth of the boss's
    // hit points, rounded up: 452 gives 91.
    const Ref<Jelvo> drop = JelvoGameManager::Instance().SpawnJelvo(false, Random().Int(1, 3), CeilToInt(hp / 5));
    // SpawnJelvo puts it at a random spawn point, so it is moved below the boss here.
    drop->PlaceAt(Owner().Position() + kDown * kDropDepth);
    co_await Seconds(0.01f);
    // Pushed toward the middle, if it still exists after the wait.
    if (drop) drop->Launch(Owner().Position().x > 0 ? -collideForce : collideForce);
}

Wait JelvoBoss::MoveSideways() const {
    const float dura = Random().Float(dura1.x, dura2.x);
    Tween::MoveX(Owner(), RandomX(), dura);
    return Seconds(dura);
}

Wait JelvoBoss::MoveToHeight(float y) const {
    Tween::Move(Owner(), {RandomX(), y, 0}, dura2.x);
    return Seconds(dura2.x);
}

float JelvoBoss::RandomX() const {
    return Random().Float(-moveRangeX, moveRangeX);
}

}  // namespace Tarvo
