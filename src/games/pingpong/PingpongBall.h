#pragma once

#include <array>

#include "engine/effects/Particles.h"
#include "engine/physics/Body.h"
#include "framework/Singleton.h"
#include "gameplay/paths/Spindra.h"
#include "games/pingpong/PingpongPlayer.h"

namespace PingpongGame {

/// Flies each shot in two legs: a curve down to the bounce at y = 0, then a straight line through the target and on.
/// The "speeds" are flight times in seconds, whatever the distance. Its object needs a kinematic Body.
class PingpongBall final : public Singleton<PingpongBall> {
public:
    std::array<Ref<PingpongPlayer>, 2> targetPlayers;  ///< In the manager's order.
    Ref<Particles> psSlam, psShoot;
    /// Is given points of the world, so its object must stay at the origin, unturned.
    Ref<Tarvo::Spindra> Spindra;

    float maxSpeed = 0.5f;     ///< The shortest that rising levels make a normal shot.
    float slowSpeed = 1;       ///< Of a curve ball.
    float normalSpeed = 0.5f;  ///< Shortened for the level when the scene starts.
    float throwSpeed = 5;      ///< Of the toss, in units per second.
    float midRatio = 2.f / 3;  ///< The share of the way, and of the time, before the bounce.
    float anchorDist = 2;      ///< How far a curve ball swings out.
    float board = 10;          ///< The |z| at which the ball is out.

    int turn = 0;     ///< Hits so far. The loser serves, so its parity always names the receiver.
    float speed = 1;  ///< Of the current shot.
    bool isStage1 = false;

    void Shoot(Vec3 target, bool isCurveBall);
    /// Tosses the ball out of the server's hand.
    void OnServe();
    void OnServeEnd() const { rb_->SetKinematic(); }
    void Reset() { velocity_ = kZero; }

    void OnStart() override;
    void OnFrame() override;

private:
    Routine ShootCO(Vec3 target, bool isCurveBall);
    void Fly();

    Ref<Body> rb_;
    Vec3 velocity_;           ///< Of the straight leg.
    float dstTravelled_ = 0;  ///< Seconds on the first leg.
};

}  // namespace PingpongGame
