/*
 * Runs a stacking game in which a piece slides from side to side until a press drops it.
 * GenerateSanwich makes the slider, OnFrame moves it, and DropPancake hands it to the pancakes
 * list and starts a routine that makes the next one. OnSanwichCollide scores the top piece against
 * the one below. Tilting, shaking and wobbling disturb the stack, whose pieces are children of
 * LevelHolder. At the end, GameEndCO straightens the stack and lowers the knife while GameEndCO2
 * releases the pieces.
 */
#include "games/pancake/PancakeGameManager.h"

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/render/Environment.h"
#include "engine/tweens/Tween.h"
#include "framework/ui/InGameUI.h"

namespace Tarvo {
namespace {

constexpr float kSlideReach = 1;
constexpr float kDeadZoneDepth = 2;
constexpr int kTiltsAbove = 20;  // Pieces.
constexpr float kTiltSeconds = 3;
constexpr int kWobblingPieces = 20;
constexpr float kCutSeconds = 2;

}  // namespace

PancakeGameManager::PancakeGameManager()
    : Singleton({.startOn = StartOn::StartButton, .restartKeyResetsTime = false, .hasLevelKey = false}) {}

void PancakeGameManager::DressScene() {
    Environment::Current().sky = Random().Pick(gradients);
}

void PancakeGameManager::HandleOwnKeys() {
    if (Keys::Pressed(Key::P)) {
        Tween::PunchScale(*LevelHolder, Vec3(scaleFactor), 0.5f);
    } else if (Keys::Pressed(Key::S)) {
        ShakeStack();
    }
}

void PancakeGameManager::GameBegin() {
    MiniGame::GameBegin();
    combo = 1;
    GameManager::currentCoin() = GameManager::Score();
    GenerateSanwich();
}

void PancakeGameManager::OnFrame() {
    MiniGame::OnFrame();
    if (!GameManager::IsPhase(GamePhase::GAME)) return;

    MovePancake();
    deadZone->SetPosition(lookTarget->Position() - deadZone->Up() * kDeadZoneDepth);
    // itemCount includes the piece still sliding, so tilting starts with the 21st. The interval
    // equals the length of the tween, so one tilt ends as the next begins toward the other side.
    if (itemCount > kTiltsAbove && Time::Now() - lastRotateTime_ >= kTiltSeconds) Tilt();
    if (Pointer::Pressed()) DropPancake();
}

void PancakeGameManager::GenerateSanwich() {
    // At most one piece slides at a time; a call made while one exists changes nothing.
    if (pancakePart) return;
    ++itemCount;
    height_ = lookTarget->Position().y + 0.2f;
    // The first speed-up comes at item 40, then one at every tenth item.
    if (itemCount > 30 && itemCount % 10 == 0) initSpeed += 0.5f;

    // Odd items are bread and start on the right; even ones start on the left.
    const bool isBread = itemCount % 2 == 1;
    const Object& prefab = *Random().Pick(isBread ? breadPrefabs : pancakePrefabs);
    pancakePart = prefab.SpawnAt({isBread ? kSlideReach : -kSlideReach, height_ + 0.1f, 0}, prefab.Rotation(), Owner());
}

void PancakeGameManager::MovePancake() {
    if (!pancakePart) return;
    pancakePart->MoveAlongSelf(kRight * (initSpeed * static_cast<float>(dir) * Time::Delta()));
    const float x = pancakePart->Position().x;
    // The direction is assigned rather than negated, so a piece that is still past the edge on the
    // next frame does not turn outward again.
    if (x >= kSlideReach) dir = -1;
    if (x <= -kSlideReach) dir = 1;
}

void PancakeGameManager::DropPancake() {
    if (!pancakePart) return;
    // Emptying pancakePart stops the sliding and makes further presses do nothing until the next
    // piece appears.
    Object& piece = *pancakes.emplace_back(std::exchange(pancakePart, nullptr));
    piece.SetParent(LevelHolder);
    piece.Get<Body>()->SetKinematic(false);
    StartRoutine(DropPancakeCO());
}

Routine PancakeGameManager::DropPancakeCO() {
    co_await Seconds(0.3f);
    // This comes before the target is raised, so the new piece takes its height from the target's
    // old position.
    GenerateSanwich();
    if (itemCount > 3) lookTarget->SetPosition({0, SecondFromTop().Position().y + 0.7f, 0});
    // Freezes all but the top moveCount - 1 pieces: with 10 pieces and a moveCount of 4, indices 0
    // to 6 are frozen and 3 stay loose. moveCount must be at least 1, or the index runs past the
    // end.
    for (int i = 0; i <= Count(pancakes) - moveCount; ++i) {
        pancakes[i]->tag = "Untagged";
        pancakes[i]->Get<Body>()->SetKinematic(true);
    }
}

void PancakeGameManager::OnSanwichCollide() {
    // Needs a dropped piece in the list, as back() on an empty one is undefined.
    Object& piece = *pancakes.back();
    const float x = SecondFromTop().Position().x;
    ShakeStack();

    // Only x counts. A hit raises combo before it is paid out, so the first perfect drop scores 2
    // and the next 3; a miss resets it and scores 1. Snapping x to the piece below keeps a perfect
    // stack from drifting.
    if (std::abs(piece.Position().x - x) <= perfectDist) {
        ++combo;
        piece.SetPosition(WithX(piece.Position(), x));
        psPerfect->Owner().SetPosition(piece.Position());
        psPerfect->Play();
        InGameUI::Instance().ShowAddScore2(lookTarget->Position(), fmt::format("PERFECT +{}", combo), 70, true);
        InGameUI::Instance().ShowCountDown(2, combo);
        Haptics::Pulse(Haptic::MediumImpact);
    } else {
        combo = 1;
        Haptics::Pulse(Haptic::Selection);
    }
    GameManager::AddScore(static_cast<float>(combo));
}

void PancakeGameManager::Tilt() {
    Tween::Rotate(*LevelHolder, {0, 0, rotateDir_ * rotateAngle}, kTiltSeconds);
    rotateDir_ = -rotateDir_;
    lastRotateTime_ = Time::Now();
}

void PancakeGameManager::ShakeStack() const {
    Tween::ShakeScale(*LevelHolder, Vec3(scaleFactor), 0.5f);
}

void PancakeGameManager::Wobble() {
    WobbleBelow(Count(pancakes));
}

void PancakeGameManager::WobbleY() {
    // Stops moveCount + 2 pieces short of the top, so the newest ones are not pushed: with 30
    // pieces and a moveCount of 4, the end is 24.
    if (GameManager::IsPhase(GamePhase::GAME)) WobbleBelow(Count(pancakes) - moveCount - 2);
}

void PancakeGameManager::WobbleBelow(int end) {
    // The wobble covers the top 20 pieces and starts once there are 20, when first is 0.
    const int first = Count(pancakes) - kWobblingPieces;
    if (first < 0) return;

    Object& driver = *pancakes[first];
    driver.Move(kRight * (wobbleSpeed * wobbleDir_ * Time::Delta()));
    if (driver.Position().x >= wobbleDist) wobbleDir_ = -1;
    if (driver.Position().x <= -wobbleDist) wobbleDir_ = 1;

    // Going upward, each piece moves toward the one below, which has already moved this frame. The
    // lag grows with height and makes the stack sway.
    for (int i = first + 1; i < end; ++i) {
        // Height is zeroed so that pieces are pulled sideways only and not down into each other.
        const Vec3 towardLower = WithY(pancakes[i - 1]->Position() - pancakes[i]->Position(), 0);
        pancakes[i]->Move(towardLower * wobbleScale * Time::Delta());
    }
}

void PancakeGameManager::GameEnd() {
    vcams.at(1)->Owner().SetActive(true);
    knife->SetActive(true);
    knife->MoveAlongSelf(kUp * (height_ - knife->Position().y));
    MiniGame::GameEnd();
}

Routine PancakeGameManager::GameEndCO() {
    if (Won()) PlayConfetti();
    if (pancakePart) pancakePart->SetActive(false);
    co_await Seconds(2);

    // A tilt that is still under way would take the stack straight back.
    Tween::KillAll(*LevelHolder);
    LevelHolder->SetRotation(kNoRotation);
    // Runs alongside the knife's descent; both take kCutSeconds, so the wait below covers the two.
    StartRoutine(GameEndCO2());
    // With nothing stacked there is no bottom piece to aim for, so the knife stays where it is.
    if (!pancakes.empty()) Tween::MoveY(*knife, pancakes.front()->Position().y, kCutSeconds);
    co_await Seconds(kCutSeconds);

    PlayConfetti();
    co_await Seconds(2);
    ShowResult(GameManager::Score());
}

Routine PancakeGameManager::GameEndCO2() {
    const int count = Count(pancakes);
    for (int i = count - 1; i >= 0; --i) {
        // Spreads the releases evenly from the top down: 20 pieces fall 0.1 seconds apart. With no
        // pieces the loop is skipped, so the division by count is never reached.
        co_await Seconds(kCutSeconds / static_cast<float>(count));
        pancakes[i]->Get<Body>()->SetKinematic(false);
    }
}

}  // namespace Tarvo
