#pragma once

#include "engine/core/Service.h"
#include "engine/tweens/TweenState.h"

namespace Tarvo {

/// Owns the playing tweens and advances them, oldest first.
class TweenSystem final : public System {
public:
    static Tween Play(Object& target, float seconds, TweenState::Begin begin);
    /// Null once the tween is gone.
    static std::shared_ptr<TweenState> StateOf(const Tween& tween) { return tween.state_.lock(); }

    void KillAll(const Object& target);
    void Run(Stage stage) override;

private:
    void Advance(bool physicsStep);

    std::vector<std::shared_ptr<TweenState>> playing_;
};

}  // namespace Tarvo
