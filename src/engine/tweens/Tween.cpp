/*
 * Makes number tweens and sequences, and applies the chained settings. A handle holds only a weak
 * reference; each setting changes the shared state in place and returns another handle to it. A
 * sequence is a tween with no action of its own, whose length grows as parts are added.
 */
#include "engine/tweens/Tween.h"

#include "engine/tweens/TweenSystem.h"

namespace Tarvo {
namespace {

Tween Configure(const Tween& tween, const auto& change) {
    if (const auto state = TweenSystem::StateOf(tween)) change(*state);
    return tween;
}

// Takes the part's length now, so its delay and loops must be set before it is added. inSequence
// keeps a part from being marked over at its end, so that a looped sequence can play it again.
void AddPart(TweenState& sequence, const Tween& part, float start) {
    const auto state = TweenSystem::StateOf(part);
    if (!state) return;
    state->inSequence = true;
    sequence.parts.push_back({start, state});
    sequence.seconds = std::max(sequence.seconds, start + state->TotalSeconds());
}

}  // namespace

Tween Tween::Value(Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenSystem::Play(target, seconds, [from, to, set = std::move(set)](Object&) {
        return [from, to, set](Object&, float share) { set(std::lerp(from, to, share)); };
    });
}

Tween Tween::IntValue(Object& target, int from, int to, float seconds, std::function<void(int)> set) {
    // The share is widened to double because a float cannot hold every int beyond 2^24.
    return Value(target, 0, 1, seconds, [from, to, set = std::move(set)](float share) {
        set(ToInt(std::round(std::lerp(from, to, static_cast<double>(share)))));
    });
}

Tween Tween::Sequence(Object& target) {
    return TweenSystem::Play(target, 0, nullptr);
}

Tween Tween::Then(const Tween& next) const {
    return Configure(*this, [&](TweenState& state) { AddPart(state, next, state.seconds); });
}

Tween Tween::With(const Tween& other) const {
    // With a 2 s part joined to a first part of 1 s, both start at 0 and the next Then starts at
    // 2.
    return Configure(
        *this, [&](TweenState& state) { AddPart(state, other, state.parts.empty() ? 0 : state.parts.back().start); });
}

Tween Tween::Wait(float seconds) const {
    return Configure(*this, [&](TweenState& state) { Then(TweenSystem::Play(*state.target, seconds, nullptr)); });
}

Tween Tween::Call(std::function<void()> call) const {
    // A part of no length finishes as soon as it is reached, which runs the call.
    return Configure(*this, [&](TweenState& state) { Then(Sequence(*state.target).OnComplete(std::move(call))); });
}

Tween Tween::Eased(Ease ease) const {
    return Configure(*this, [&](TweenState& state) { state.ease = ease; });
}

Tween Tween::Delayed(float seconds) const {
    return Configure(*this, [&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::Looped(int count, Loop loop) const {
    return Configure(*this, [&](TweenState& state) {
        // Any negative count becomes kForever, the one value TotalSeconds tests for; zero plays
        // once.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::InRealTime() const {
    return Configure(*this, [](TweenState& state) { state.inRealTime = true; });
}

Tween Tween::OnComplete(std::function<void()> call) const {
    return Configure(*this, [&](TweenState& state) { state.onComplete = std::move(call); });
}

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && !state->over && state->target;
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->Kill();
}

void Tween::KillAll(const Object& target) {
    Service<TweenSystem>().KillAll(target);
}

}  // namespace Tarvo
