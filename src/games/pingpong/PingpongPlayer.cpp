#include "games/pingpong/PingpongPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/feedback/Haptics.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "framework/GoPool.h"
#include "framework/RandomNames.h"
#include "framework/ui/InGameUI.h"
#include "games/pingpong/PingpongBall.h"

namespace PingpongGame {
namespace {

constexpr float kServePause = 2;
constexpr int kFirstCurveLevel = 3;
constexpr int kSureHits = 3;  // The computer's, in each rally.
constexpr float kMessageRise = 70;

}  // namespace

void PingpongPlayer::OnStart() {
    if (!isAI) return;
    textName->SetText(RandomNames::GetName());
    flagRenderer->texture = Random().Pick(flags);
}

void PingpongPlayer::OnFrame() {
    if (isAI || !activated || !Pointer::Pressed()) return;
    tapPosx_ = Pointer::Position().x - Screen::Center().x;
    Log::Debug("{}", tapPosx_);
    Shoot();
}

void PingpongPlayer::GameBegin() {
    activated = true;
    shoots = 0;
}

void PingpongPlayer::GameEnd(bool win) {
    activated = false;
    animator->SetTrigger(win ? "win" : "lose");
    textName->Owner().SetActive(isAI);
}

void PingpongPlayer::Scored() {
    shoots = 0;
    ShowEmote(kGladEmotes);
}

void PingpongPlayer::LoseScore() {
    activated = false;
    shoots = 0;
    animator->SetTrigger("fail");
    ShowEmote(kSadEmotes);
}

void PingpongPlayer::ShowEmote(int first) const {
    Object& emote = GoPool::Instance().GetGO(first + Random().Int(0, kEmotesPerMood), true);
    emote.SetPosition(textName->Owner().Position() + Vec3{0, 0, -0.1f});
}

void PingpongPlayer::Serve(Vec3 opponentPosition) {
    pos = opponentPosition;
    isServing = true;
    After(kServePause, [this] { Shoot(); });
}

void PingpongPlayer::Prepare(float time, Vec3 target) {
    pos = target;
    if (isAI) StartRoutine(OnReceive(time));
}

Routine PingpongPlayer::OnReceive(float time) {
    if (shoots == 1 && GameManager::CurrentLevel() == 1) {
        time += aiReaction;
    } else if (shoots >= kSureHits) {
        time = Random().Float(time - aiReaction, time + aiReaction);
    }
    Tween::MoveX(Owner(), pos.x, time - shootDelay);
    co_await Seconds(time - shootDelay);
    Shoot();
}

void PingpongPlayer::Shoot() {
    if (isShooting) return;
    isShooting = activated = true;
    StartRoutine(ShootCO());
}

Routine PingpongPlayer::ShootCO() {
    if (isServing) {
        co_await TossCO();
    } else if (!isAI) {
        Tween::MoveX(Owner(), TappedLine(), kSlideSeconds);
        co_await Seconds(kSlideSeconds);
    }

    const Vec3 target = Random().Pick(targetPos)->Position();
    const bool isCurveBall = GameManager::CurrentLevel() >= kFirstCurveLevel && Random().Float() <= curveRate;
    animator->SetTrigger(Stroke(isCurveBall));
    isServing = false;
    co_await Seconds(shootDelay);

    Strike(target, isCurveBall);
    isShooting = false;
}

Routine PingpongPlayer::TossCO() const {
    animator->SetTrigger("serve");
    Object& ball = PingpongBall::Instance().Owner();
    ball.SetPosition(shootPos->Position());
    ball.SetParent(shootPos);
    ball.SetActive(true);
    co_await Seconds(serveDelay);
    PingpongBall::Instance().OnServe();
    co_await Seconds(serveDelay2);
}

float PingpongPlayer::TappedLine() const {
    return oneTap ? pos.x : targetPos.at(tapPosx_ > 0 ? 0 : 1)->Position().x;
}

std::string_view PingpongPlayer::Stroke(bool isCurveBall) const {
    if (isServing || !isCurveBall) return "shoot";
    return Owner().Position().x > 0 ? "slap1" : "slap2";
}

void PingpongPlayer::Strike(Vec3 target, bool isCurveBall) {
    PingpongBall& ball = PingpongBall::Instance();
    const Vec3 fromBall = WithY(Owner().Position() - ball.Owner().Position(), 0);
    if (Length(fromBall) <= minDist) {
        if (!isAI) Haptics::Pulse(Haptic::MediumImpact);
        ball.Shoot(target, isCurveBall);
        ++shoots;
    } else if (!isAI) {
        Haptics::Pulse(Haptic::HeavyImpact);
        InGameUI::Instance().ShowAddScore2(Owner().Position(), WhyMissed(fromBall), kMessageRise, true);
    }
}

std::string_view PingpongPlayer::WhyMissed(Vec3 fromBall) const {
    // A quotient, not a product: against a ball on the middle line (x = 0) a racket on the left is on the wrong side.
    if (Owner().Position().x / pos.x < 0) return "Wong side";
    return fromBall.z < 0 ? "Too early" : "Too late";
}

}  // namespace PingpongGame
