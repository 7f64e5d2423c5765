#include "engine/tweens/TweenSystem.h"

#include "engine/core/Time.h"

namespace Tarvo {

Tween TweenSystem::Play(Object& target, float seconds, TweenState::Begin begin) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->seconds = seconds > 0 ? seconds : 0;
    state->begin = std::move(begin);
    Service<TweenSystem>().playing_.push_back(state);
    return Tween(state);
}

void TweenSystem::KillAll(const Object& target) {
    for (const auto& tween : playing_) {
        if (tween->target.Get() == &target) tween->Kill();
    }
}

void TweenSystem::Run(Stage stage) {
    if (stage == Stage::StepBegin || stage == Stage::Tweens) Advance(stage == Stage::StepBegin);
}

void TweenSystem::Advance(bool physicsStep) {
    // By index: callbacks start tweens, which wait for the next pass.
    for (std::size_t i = 0, count = playing_.size(); i < count; ++i) {
        TweenState& tween = *playing_[i];
        if (tween.inSequence || tween.inPhysicsSteps != physicsStep) continue;
        tween.elapsed += tween.inRealTime ? Time::RealDelta() : Time::Delta();
        tween.Seek(static_cast<float>(tween.elapsed));
    }
    // The parts of a sequence stay listed, so that KillAll finds them, until their sequence lets go of them.
    std::erase_if(playing_, [](const auto& tween) {
        return tween->over || !tween->target || (tween->inSequence && tween.use_count() == 1);
    });
}

}  // namespace Tarvo
