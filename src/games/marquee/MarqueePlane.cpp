/*
 * Runs a puzzle in which walking figures must be picked in the order of their poses. `OnStart`
 * chooses the level's figure and animations and deals a shuffled row; a press then goes through
 * `Pick` to `AddPlayer`, which accepts or refuses the figure. The length of `players` is both the
 * next pose expected and the next free slot on the rim. `Play` fills the rim with copies, and
 * `OnFrame` turns it.
 */
#include "games/marquee/MarqueePlane.h"

#include "engine/core/Random.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tween.h"
#include "framework/ui/InGameUI.h"
#include "games/marquee/MarqueeGameManager.h"

namespace Tarvo {
namespace {

using MarqueeGame::MarqueePlayer;

constexpr int kPoses = MarqueePlayer::kPoses;

void LoseHeart() {
    MarqueeGameManager& manager = MarqueeGameManager::Instance();
    // Without hearts a wrong pick costs nothing. Otherwise `hp` is lowered before it serves as the
    // index: 4 hides heart 3, and the loss that hides heart 0 ends the game.
    if (GameManager::CurrentLevel() < 2 || manager.hearts.empty()) return;
    if (manager.hp > 0) manager.hearts.at(--manager.hp)->SetActive(false);
    if (manager.hp <= 0) GameManager::ChangePhase(GamePhase::FAILURE);
}

}  // namespace

void MarqueePlane::OnStart() {
    Time::SetTargetFrameRate(fps);
    objPrefab = playerPrefabs[GameManager::LevelIndex(Count(playerPrefabs))];
    // The controllers come in pairs, the walk first and the decoy's second: pair 1 is entries 2
    // and 3. `walkController` must be set before `Deal` and `Play`, which both use it.
    const int pair = GameManager::LevelIndex(Count(animatorControllers) / 2);
    walkController = animatorControllers[2 * pair];
    Deal(animatorControllers[2 * pair + 1]);
    if (isPlaying) Play();
}

void MarqueePlane::Deal(const StateMachinePtr& decoyController) {
    for (int i = 0; i < Count(holders); ++i) {
        MarqueePlayer& figure = *marqueePlayers.emplace_back(objPrefab->Spawn())->Get<MarqueePlayer>();
        // Frames start at -1, which can't equal the number of figures accepted, so the first
        // figure is always refused.
        figure.frame = i - 1;
        figure.animator->SetMachine(figure.frame == MarqueePlayer::kDecoy ? decoyController : walkController);
    }
    // Only poses that mirror each other in the row change places, and the decoy stays first.
    for (int i = 0; i < 10; ++i) {
        // 0 swaps the first pose with the last, 1 the second with the last but one. A pair drawn
        // twice is back where it began. The row needs at least `kPoses` + 1 holders, or `at`
        // throws.
        const int a = Random().Int(0, kPoses);
        std::swap(marqueePlayers.at(a + 1), marqueePlayers.at(kPoses - a));
    }
    for (int i = 0; i < Count(holders); ++i) {
        marqueePlayers[i]->SetParent(holders[i]);
        marqueePlayers[i]->SetLocalPose(kZero, Euler(0, 180, 0));
    }
}

void MarqueePlane::OnFrame() {
    Time::SetTargetFrameRate(fps);
    if (isPlaying) {
        // `step` is added per frame, so the run-up depends on the frame rate; the turning itself
        // is scaled by the elapsed time.
        speed_ = std::min(speed_ + step, rotateSpeed);
        Owner().TurnAboutSelf({0, speed_ * Time::Delta(), 0});
    }
    if (GameManager::IsPhase(GamePhase::GAME) && Pointer::Pressed()) Pick();
}

void MarqueePlane::Pick() {
    const auto hit = Physics::Raycast(Camera::Main().ScreenRay(Pointer::Position()));
    if (!hit) return;
    // One that is still shaking on the rim would take the rim for its home.
    const Ref<MarqueePlayer> figure = hit->Other().Get<MarqueePlayer>();
    if (figure && !figure->isAway) AddPlayer(hit->Other(), figure->frame);
    hand->SetPosition({Pointer::Position(), 0});
}

void MarqueePlane::AddPlayer(Object& go, int order) {
    // Must be read before the figure is moved, since a refused one returns to this pose. Right or
    // wrong, it first goes to the next free slot, so that the player sees the attempt.
    const Vec3 home = go.Position();
    const Vec3 homeAngles = go.Angles();
    PlaceOnRim(go, Count(players));
    if (order == Count(players)) {
        Accept(go, order);
    } else {
        Refuse(go, home, homeAngles);
    }
}

void MarqueePlane::Accept(Object& go, int order) {
    players.emplace_back(go);
    // Keeps rays from hitting it, so a placed figure can't be picked again.
    go.Get<Collider>()->SetEnabled(false);
    InGameUI::Instance().SetScore(fmt::format("{}/{}", Count(players), kPoses));
    ShowBox(*InGameUI::Instance().rightBox, go);
    Haptics::Pulse(Haptic::Success);
    if (order == kPoses - 1) GameManager::ChangePhase(GamePhase::SUCCESS);
}

void MarqueePlane::Refuse(Object& go, Vec3 home, Vec3 homeAngles) {
    const Ref<MarqueePlayer> figure = go.Get<MarqueePlayer>();
    figure->isAway = true;
    // Shakes for 0.7 seconds, then moves and turns home together in 0.2. Only then does `isAway`
    // fall and the figure can be picked again.
    Tween::Sequence(go)
        .Then(Tween::ShakePosition(go, kRight, 0.7f))
        .Then(Tween::Move(go, home, 0.2f))
        .With(Tween::Rotate(go, homeAngles, 0.2f))
        .OnComplete([figure] { figure->isAway = false; });
    ShowBox(*InGameUI::Instance().wrongBox, go);
    Haptics::Pulse(Haptic::Failure);
    LoseHeart();
}

void MarqueePlane::ShowBox(Object& box, const Object& over) {
    box.SetPosition(Camera::Main().WorldToScreen(over.Position() + kUp)).SetActive(true);
    After(0.5f, [shown = Ref(box)] { shown->SetActive(false); });
}

void MarqueePlane::Play() {
    isPlaying = true;
    for (int i = 0; i < count; ++i) {
        Object& copy = objPrefab->Spawn(Owner());
        MarqueePlayer& figure = *copy.Get<MarqueePlayer>();
        figure.SetEnabled(false);
        // Each copy starts a little further into the same walk: with 12 copies, the fourth begins
        // a quarter of the way through. Passing one spot in turn, they read as a single moving
        // figure.
        figure.animator->SetMachine(walkController).Play("walk", static_cast<float>(i) / static_cast<float>(count));
        PlaceAtAngle(copy, static_cast<float>(i));
    }
}

void MarqueePlane::PlaceOnRim(Object& go, int order) const {
    // Centres the row of slots on the plane's forward direction: five poses would stand at -2, -1,
    // 0, 1 and 2 steps.
    PlaceAtAngle(go, static_cast<float>(order) - (kPoses - 1) / 2.0f);
}

void MarqueePlane::PlaceAtAngle(Object& go, float stepsRound) const {
    // Whole degrees, so `count` must not be zero and should divide 360 for an even ring; 12 gives
    // steps of 30.
    const int degreesPerStep = 360 / count;
    go.SetPose(Owner().Position(), Owner().Rotation() * Euler(0, -stepsRound * static_cast<float>(degreesPerStep), 0));
    go.MoveAlongSelf(kForward * radius);
}

}  // namespace Tarvo
