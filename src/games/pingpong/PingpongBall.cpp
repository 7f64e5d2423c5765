/*
 * Moves the ball by script while its Body is kinematic. Shoot starts ShootCO, which lays the
 * curve, warns the receiver, waits out the first leg and then sets the velocity of the second. Fly
 * reads that state each frame, and OnFrame reports a point once the ball passes either end.
 */
#include "games/pingpong/PingpongBall.h"

#include "games/pingpong/PingpongGameManager.h"

namespace PingpongGame {
namespace {

constexpr float kSpinPerFrame = 50;  // Degrees.
constexpr float kHastePerLevel = 0.01f;

void PlayAt(Particles& effect, Vec3 position) {
    effect.Owner().SetPosition(position);
    effect.Play();
}

}  // namespace

void PingpongBall::OnStart() {
    rb_ = Owner().Get<Body>();
    const auto level = static_cast<float>(std::max(GameManager::CurrentLevel(), 0));
    // Dividing a flight time quickens the shot, and max keeps it from getting too short: with 0.6
    // and a maxSpeed of 0.5, level 10 gives 0.545 and level 20 or more 0.5.
    normalSpeed = std::max(normalSpeed / (1 + kHastePerLevel * level), maxSpeed);
}

void PingpongBall::OnServe() {
    Owner().SetParent(nullptr);
    Owner().SetLocalScale(1);
    rb_->SetKinematic(false).SetVelocity(kUp * throwSpeed);
}

void PingpongBall::Shoot(Vec3 target, bool isCurveBall) {
    rb_->SetKinematic();
    PlayAt(*psShoot, Owner().Position());
    StartRoutine(ShootCO(target, isCurveBall));
}

Routine PingpongBall::ShootCO(Vec3 target, bool isCurveBall) {
    const Vec3 start = Owner().Position();
    const Vec3 bounce = WithY(start + (target - start) * midRatio, 0);
    Vec3 crest = WithY(start + (bounce - start) / 3.f, start.y);
    if (isCurveBall) crest.x += start.x > 0 ? anchorDist : -anchorDist;
    speed = isCurveBall ? slowSpeed : normalSpeed;
    Spindra->SetBezierPath(BezierPath({start, crest, bounce}));

    isStage1 = true;
    dstTravelled_ = 0;
    ++turn;
    // turn has just gone up, so its parity picks the receiver.
    targetPlayers[turn % 2]->Prepare(speed, target);
    co_await Seconds(midRatio * speed);

    isStage1 = false;
    PlayAt(*psSlam, bounce);
    // The rest of the way in the rest of the time: at speed 0.5, z from -9 to 9 bounces at 3, then
    // covers 6 in 0.167 seconds.
    velocity_ = (target - bounce) / ((1 - midRatio) * speed);
}

void PingpongBall::OnFrame() {
    Fly();
    const float z = Owner().Position().z;
    if (z >= board) {
        PingpongGameManager::Instance().Scored(PingpongGameManager::kHuman);
    } else if (z <= -board) {
        PingpongGameManager::Instance().Scored(PingpongGameManager::kComputer);
    }
}

void PingpongBall::Fly() {
    if (isStage1) {
        dstTravelled_ += Time::Delta();
        const float share = dstTravelled_ / (speed * midRatio);
        Owner().SetPosition(Spindra->path().GetPointAtTime(share, EndOfPathInstruction::Stop));
        Owner().TurnAboutSelf({kSpinPerFrame, 0, 0});
    } else if (velocity_ != kZero) {
        Owner().Move(velocity_ * Time::Delta());
    }
}

}  // namespace PingpongGame
