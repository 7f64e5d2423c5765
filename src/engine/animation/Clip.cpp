/*
 * Turns keyed postures into curves when a clip is built and evaluates them on demand. The
 * factories and edits end in the private constructor, which checks the key times and fits a track
 * for each bone that a key names; WithEvent instead copies the finished tracks. Sample then blends
 * the two knots around a moment and writes one shift per track into slots that the caller chose.
 */
#include "engine/animation/Clip.h"

#include "engine/core/Error.h"

namespace Tarvo {
namespace {

/// The harmonic mean, and 0 at a peak: the steepest slope that is sure not to overshoot.
Vec3 SlopeBetween(Vec3 in, Vec3 out) {
    Vec3 slope;
    // Slopes of 1 and 3 give 6 / 4 = 1.5; 2 and -1 give 0. Past the test both have the same sign,
    // so the divisor is not 0.
    for (int i = 0; i < 3; ++i) slope[i] = in[i] * out[i] > 0 ? 2 * in[i] * out[i] / (in[i] + out[i]) : 0;
    return slope;
}

}  // namespace

Clip::Clip(std::vector<Keyframe> keys, bool loops, std::vector<ClipEvent> events)
    : keys_(std::move(keys)), loops_(loops), events_(std::move(events)) {
    // Strictly rising times keep the spans that Fit and Sample divide by above 0.
    if (keys_.size() < 2 || keys_[0].time != 0 ||
        std::ranges::adjacent_find(keys_, std::greater_equal(), &Keyframe::time) != keys_.end()) {
        Fail("a clip needs a length, and keys whose times rise from 0");
    }
    Posture all;
    for (const Keyframe& key : keys_) all = all.With(key.posture);
    for (const BonePose& pose : all.Bones()) {
        const std::string& bone = pose.bone;
        tracks_.push_back(
            {bone, Fit(bone, &BonePose::angles), Fit(bone, &BonePose::offset), Fit(bone, &BonePose::scale)});
    }
}

Clip Clip::Once(std::vector<Keyframe> keys) {
    return {std::move(keys), false};
}

Clip Clip::Loop(float seconds, std::vector<Keyframe> keys) {
    if (!keys.empty() && keys.back().time != seconds) keys.push_back({seconds, keys[0].posture});
    return {std::move(keys), true};
}

Clip Clip::Stride(float seconds, std::vector<Keyframe> keys) {
    // The count is taken up front because keys grows in the loop. For 1 second, keys at 0 and 0.25
    // gain mirrored ones at 0.5 and 0.75, and Loop closes at 1. A given key at 0.5 would meet the
    // first mirrored one and fail the constructor's check.
    for (int i = 0, half = Count(keys); i < half; ++i) {
        keys.push_back({keys[i].time + seconds / 2, keys[i].posture.Mirrored()});
    }
    return Loop(seconds, std::move(keys));
}

Clip Clip::Edited(const auto& edit) const {
    std::vector<Keyframe> keys = keys_;
    for (Keyframe& key : keys) edit(key);
    return {std::move(keys), loops_, events_};
}

Clip Clip::Mirrored() const {
    return Edited([](Keyframe& key) { key.posture = key.posture.Mirrored(); });
}

Clip Clip::Lasting(float seconds) const {
    const float stretch = seconds / Length();
    Clip clip = Edited([&](Keyframe& key) { key.time *= stretch; });
    // Edited passes the events on with their old times.
    for (ClipEvent& event : clip.events_) event.time *= stretch;
    return clip;
}

Clip Clip::With(const Posture& held) const {
    return Edited([&](Keyframe& key) { key.posture = key.posture.With(held); });
}

Clip Clip::Only(const std::vector<std::string>& bones) const {
    return Edited([&](Keyframe& key) {
        Posture kept;
        for (const std::string& bone : bones) kept = kept.With({key.posture.Of(bone)});
        key.posture = kept;
    });
}

Clip Clip::WithEvent(float time, std::string name) const {
    Clip clip = *this;
    clip.events_.push_back({Clamp(time, 0, Length()), std::move(name)});
    return clip;
}

Clip::Channels Clip::ChannelsOf(int track) const {
    return {!tracks_[track].angles.empty(), !tracks_[track].offset.empty(), !tracks_[track].scale.empty()};
}

Clip::Curve Clip::Fit(const std::string& bone, Vec3 BonePose::*property) const {
    Curve curve;
    for (const Keyframe& key : keys_) curve.push_back({key.posture.Of(bone).*property});
    // Without a curve, ChannelsOf reports the property as not animated.
    if (std::ranges::count(curve, BonePose().*property, &Knot::value) == Count(curve)) return {};

    const int last = Count(curve) - 1;
    const auto after = [&](int i) {
        return (curve[i + 1].value - curve[i].value) / (keys_[i + 1].time - keys_[i].time);
    };
    for (int i = 1; i < last; ++i) curve[i].slope = SlopeBetween(after(i - 1), after(i));
    // A loop's two ends share one slope, so the motion runs smoothly over the seam. Otherwise both
    // stay 0, which gives the easing of Once.
    if (loops_) curve[0].slope = curve[last].slope = SlopeBetween(after(last - 1), after(0));
    return curve;
}

void Clip::Sample(float seconds, std::span<const int> slots, std::span<BoneShift> pose) const {
    seconds = loops_ ? Wrap(seconds, Length()) : Clamp(seconds, 0, Length());
    // Stops at the last pair of keys, so key + 1 exists even at the very end, where t is 1.
    int key = 0;
    while (key + 2 < Count(keys_) && keys_[key + 1].time <= seconds) ++key;
    const float span = keys_[key + 1].time - keys_[key].time;
    const float t = (seconds - keys_[key].time) / span;
    // The weights of a cubic Hermite curve. Slopes are per second, hence the factor span: with
    // span 2 and t 0.5 they are 0.5, 0.25 and -0.25.
    const float eased = SmoothStep(t), leaving = span * t * (1 - t) * (1 - t), arriving = span * t * t * (t - 1);
    const auto at = [&](const Curve& curve) {
        const Knot &from = curve[key], &to = curve[key + 1];
        return from.value + (to.value - from.value) * eased + from.slope * leaving + to.slope * arriving;
    };

    for (int i = 0; i < TrackCount(); ++i) {
        const Track& track = tracks_[i];
        // Angles are blended as degrees and only then made a rotation, or a turn of 360 would
        // vanish. The whole shift is replaced, unanimated channels included; slots without a track
        // keep what they held.
        pose[slots[i]] = {track.angles.empty() ? kNoRotation : Euler(at(track.angles)),
                          track.offset.empty() ? kZero : at(track.offset),
                          track.scale.empty() ? kOne : at(track.scale)};
    }
}

}  // namespace Tarvo
