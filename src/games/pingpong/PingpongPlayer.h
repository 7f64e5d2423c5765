#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/WorldLabel.h"

namespace PingpongGame {

using namespace Tarvo;

/// One end of the table. Its object stands where the racket meets the ball. A swing takes a fixed time, after which
/// the ball must be within reach: the human times it with a tap, the computer from the flight time.
class PingpongPlayer final : public Component {
public:
    /// The first of the pool's three emotes for a lost point, and for a won one.
    static constexpr int kSadEmotes = 2, kGladEmotes = 5, kEmotesPerMood = 3;
    /// From the human's tap to the start of the swing.
    static constexpr float kSlideSeconds = 0.1f;

    bool isAI = true;
    /// Has the triggers serve, shoot, slap1, slap2, fail, win and lose.
    Ref<Animator> animator;
    /// Aim points at the other end. Without `oneTap`, the first two also give the racket's x for a right and a left
    /// tap.
    std::vector<Ref<Object>> targetPos;
    /// Where a serve starts. It must lie within `minDist`, or the serve is missed and the point never ends.
    Ref<Object> shootPos;
    Ref<WorldLabel> textName;  ///< Emotes appear here too.
    Ref<Sprite> flagRenderer;
    std::vector<TexturePtr> flags;

    float minDist = 1;        ///< The reach, in x and z.
    float serveDelay = 1;     ///< From the start of the serve to the toss.
    float serveDelay2 = 1;    ///< From the toss to the swing.
    float shootDelay = 0.3f;  ///< From the start of the swing to the hit.
    float aiReaction = 0.2f;  ///< The most seconds by which the computer mistimes a swing.
    float curveRate = 0.3f;
    bool oneTap = true;  ///< The racket finds the ball's line by itself. When off, the tap picks a side.
    bool isServing = true;

    int score = 0;
    int shoots = 0;          ///< Hits in this rally.
    bool activated = false;  ///< Taps count.
    bool isShooting = false;
    Vec3 pos;  ///< Where the incoming ball is aimed; for a server, where the opponent stands.

    void GameBegin();
    void GameEnd(bool win);
    void Scored();
    void LoseScore();
    /// Serves by itself, after a pause.
    void Serve(Vec3 opponentPosition);
    /// A shot has set out that will be at `target` in `time` seconds.
    void Prepare(float time, Vec3 target);
    /// Starts a serve or a swing, unless one is under way.
    void Shoot();

    void OnStart() override;
    void OnFrame() override;

private:
    Routine OnReceive(float time);
    Routine ShootCO();
    Routine TossCO() const;
    float TappedLine() const;
    std::string_view Stroke(bool isCurveBall) const;
    void Strike(Vec3 target, bool isCurveBall);
    std::string_view WhyMissed(Vec3 fromBall) const;
    void ShowEmote(int first) const;

    float tapPosx_ = 0;  ///< Pixels right of the screen's middle.
};

}  // namespace PingpongGame
