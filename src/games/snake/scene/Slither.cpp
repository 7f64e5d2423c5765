/*
 * Animates the chain's looks and leaves the segments' own poses alone. One wave runs down the
 * body, the tail follows the last segment, and links are stretched over the gaps. The links come
 * last, as they join the looks where the wave has put them.
 */
#include "games/snake/scene/Slither.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"

namespace SnakeGame {
namespace {

constexpr float kRestingPace = 150, kCrawlingPace = 620;  ///< Degrees of the wave per second.
constexpr float kLagPerSegment = 75;                      ///< Degrees.
constexpr float kSway = 0.08f, kBounce = 0.45f;

}  // namespace

void Slither::OnLateFrame() {
    const std::vector<Ref<SnakeBody>>& chain = crawler_->snakeBodys;
    if (chain.empty()) return;
    const Animator& head = *chain.front()->animator;
    const bool cheering = head.GetBool("Wave");
    phase_ = Wrap(phase_ + (cheering || head.GetBool("Run") ? kCrawlingPace : kRestingPace) * Time::Delta(), 360);
    cheer_ = MoveToward(cheer_, cheering ? 1 : 0, 3 * Time::Delta());

    // Keeps the last segment's shift for the tail, and stays zero when there is only a head, which
    // the loop skips.
    Vec3 shift = kZero;
    for (int i = 1; i < Count(chain); ++i) {
        const float wave = SinDeg(phase_ - kLagPerSegment * static_cast<float>(i));
        shift = {wave * kSway * (1 + cheer_), std::max(wave, 0.0f) * kBounce * cheer_, 0};
        for (Object* look : chain[i]->Owner().Children()) look->SetLocalPosition(shift);
    }

    const Object& last = chain.back()->Owner();
    tailRotation_ = Slerp(tailRotation_, last.Rotation(), DampFactor(14, Time::Delta()));
    tail_->SetPose(last.PointToWorld(shift), tailRotation_ * Euler(0, 16 * SinDeg(phase_), 0));
    StretchLinks();
}

void Slither::StretchLinks() {
    const std::vector<Ref<SnakeBody>>& chain = crawler_->snakeBodys;
    while (Count(links_) < Count(chain) - 1) links_.emplace_back(link_->Spawn());
    for (int i = 0; i < Count(links_); ++i) {
        // Links are never removed: those beyond the chain's end are hidden, and serve again when
        // it grows.
        links_[i]->SetActive(i + 1 < Count(chain));
        if (!links_[i]->IsActive()) continue;
        const Vec3 from = chain[i + 1]->Owner().Child(0).Position(), to = chain[i]->Owner().Child(0).Position();
        // The link is one unit long, so its scale along z is the distance itself.
        links_[i]->SetPosition(from).LookAt(to).SetLocalScale({1, 1, std::max(Distance(from, to), 0.1f)});
    }
}

}  // namespace SnakeGame
