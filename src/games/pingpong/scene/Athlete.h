#pragma once

#include "art/figure/Figure.h"
#include "games/pingpong/PingpongPlayer.h"

namespace PingpongGame {

/// The body of a player. The rules count a hit anywhere within reach, so it lunges to where the ball will be, and its
/// hands follow the markers that the strokes move.
class Athlete final : public LimbGuide, public ClipListener {
public:
    /// Gives the player its figure, racket, animator and hand point.
    static Art::Figure& Embody(PingpongPlayer& player, const Art::Outfit& outfit);

    void OnStart() override;
    void OnFrame() override;
    void OnPlaceLimbs() override;
    void OnClipEvent(std::string_view name) override;

private:
    bool IsIn(std::string_view state) const { return player_->animator->StateName() == state; }
    /// From the player to the ball at the moment of contact, in the player's space; zero unless it is about to hit.
    Vec3 WantedLunge(Vec3 ballVelocity) const;

    Ref<PingpongPlayer> player_;
    Ref<Object> figure_, blade_, palm_;
    Vec3 lastPlace_, lastBallPlace_, lunge_;
    float lean_ = 0;    ///< Degrees.
    float ending_ = 0;  ///< Rises to 1 as the hands leave their markers to cheer or sulk.
};

}  // namespace PingpongGame
