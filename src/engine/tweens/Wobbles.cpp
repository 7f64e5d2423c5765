/*
 * Builds the punch and shake tweens of position, rotation and scale. Each precomputes a list of
 * offsets that starts and ends at rest, then plays it through one shared routine that swaps the
 * last shown offset for the next. Position and rotation are changed relative to their present
 * value, so other movement of the object carries on underneath. Scale wobbles of one object share
 * a record of its rest scale instead, which lives as long as some wobble holds it.
 */
#include <map>

#include "engine/core/Random.h"
#include "engine/tweens/TweenSystem.h"

namespace Tarvo {
namespace {

/// The offsets that a wobble swings through, from rest to rest.
using Swings = std::vector<Vec3>;
/// Takes one offset away from an object and gives it another.
using Shift = std::function<void(Object&, Vec3 from, Vec3 to)>;

/// The scale that an object's wobbles are offsets from.
struct RestScale {
    Vec3 rest, offset, written;
};

struct WobbleState {
    Generator chance;
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::weak_ptr<RestScale>> restScales;  ///< By object id.
};

// A vibrato of 10 over 0.5 seconds gives 5 swings. The minimum of 2 leaves one swing out and one
// back, however short the tween.
int SwingCount(float seconds, Wobble wobble) {
    return std::max(2, ToInt(static_cast<float>(wobble.vibrato) * seconds));
}

float Fading(int swing, int count) {
    return 1 - static_cast<float>(swing) / static_cast<float>(count);
}

// Entry 0 and the last entry stay zero, so the loop fills only those between. With 5 swings and an
// elasticity of 1 the factors are 1, -0.8, 0.6, -0.4 and then rest; with an elasticity of 0 every
// second offset is rest, and the object does not overshoot.
Swings Punch(Vec3 punch, float seconds, Wobble wobble) {
    const int count = SwingCount(seconds, wobble);
    Swings swings(count + 1);
    for (int i = 0; i + 1 < count; ++i) {
        swings[i + 1] = punch * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(wobble.elasticity));
    }
    return swings;
}

Swings Shake(Vec3 strength, float seconds, Wobble wobble) {
    Generator& chance = Service<WobbleState>().chance;
    const int count = SwingCount(seconds, wobble);
    Swings swings(count + 1);
    Vec3 direction = chance.OnSphere();
    for (int i = 0; i + 1 < count; ++i) {
        // Strength multiplies axis by axis, so an axis with zero strength stays still.
        swings[i + 1] = direction * strength * Fading(i, count);
        const float stray = chance.Float(-wobble.randomness, wobble.randomness);
        // The next swing goes to the opposite side, turned by the stray angle about a random axis.
        direction = AngleAxis(stray, chance.OnSphere()) * -direction;
    }
    return swings;
}

/// Swings get slower as they fade: the nth lasts n times as long as the first.
Vec3 OffsetAt(const Swings& swings, float share) {
    const int count = Count(swings) - 1;
    // With 5 swings there are 1 + 2 + 3 + 4 + 5 = 15 beats. A share of 0.5 is beat 7.5; the first
    // three swings use up 6, which leaves 1.5 of the 4 beats of the fourth.
    float beats = share * static_cast<float>(count * (count + 1)) / 2;
    for (int i = 0; i < count; ++i) {
        const auto length = static_cast<float>(i + 1);
        if (beats < length) return glm::mix(swings[i], swings[i + 1], Eased(Ease::OutQuad, beats / length));
        beats -= length;
    }
    // A share of 1 uses up every beat and ends here, so a finished wobble leaves exactly no
    // offset.
    return kZero;
}

void ShiftPosition(Object& object, Vec3 from, Vec3 to) {
    object.SetLocalPosition(object.LocalPosition() - from + to);
}

// The old offset was appended on the right, so its inverse has to follow the rotation directly to
// cancel it before the new one is appended.
void ShiftRotation(Object& object, Vec3 from, Vec3 to) {
    object.SetLocalRotation(object.LocalRotation() * Inverse(Euler(from)) * Euler(to));
}

/// A scale that somebody else sets in mid-wobble is the new rest; subtracting the offset from it would leave a dent.
Shift ScaleShift(const Object& target) {
    auto& known = Service<WobbleState>().restScales;
    // A new entry is an empty pointer, which counts as expired, so this sweep has to come before
    // the lookup.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<RestScale>& shared = known[{target.Id().index, target.Id().generation}];
    std::shared_ptr<RestScale> scale = shared.lock();
    if (!scale) {
        scale = std::make_shared<RestScale>(RestScale{target.LocalScale(), kZero, target.LocalScale()});
        shared = scale;
    }
    return [scale](Object& object, Vec3 from, Vec3 to) {
        // With a rest of 1 and an offset of 0.2, 1.2 was written. If the scale is now 2, that
        // becomes the rest, and a step to an offset of 0.1 writes 2.1.
        if (object.LocalScale() != scale->written) scale->rest = object.LocalScale();
        scale->offset = scale->offset - from + to;
        scale->written = scale->rest + scale->offset;
        object.SetLocalScale(scale->written);
    };
}

Tween PlayWobble(Object& target, float seconds, const Shift& shift, const Swings& swings) {
    const Tween tween = TweenSystem::Play(target, seconds, [shift, swings](Object&) {
        // The step is mutable because it remembers the offset it last applied, which is the one to
        // take away next time.
        return [shift, swings, shown = kZero](Object& object, float share) mutable {
            const Vec3 offset = OffsetAt(swings, share);
            shift(object, std::exchange(shown, offset), offset);
        };
    });
    TweenSystem::StateOf(tween)->isOffset = true;
    // Each swing is eased on its own in OffsetAt, so the tween as a whole has to run evenly.
    return tween.Eased(Ease::Linear);
}

}  // namespace

Tween Tween::PunchPosition(Object& target, Vec3 punch, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ShiftPosition, Punch(punch, seconds, wobble));
}

Tween Tween::PunchRotation(Object& target, Vec3 punch, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ShiftRotation, Punch(punch, seconds, wobble));
}

Tween Tween::PunchScale(Object& target, Vec3 punch, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ScaleShift(target), Punch(punch, seconds, wobble));
}

Tween Tween::ShakePosition(Object& target, Vec3 strength, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ShiftPosition, Shake(strength, seconds, wobble));
}

Tween Tween::ShakeRotation(Object& target, Vec3 strength, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ShiftRotation, Shake(strength, seconds, wobble));
}

Tween Tween::ShakeScale(Object& target, Vec3 strength, float seconds, Wobble wobble) {
    return PlayWobble(target, seconds, ScaleShift(target), Shake(strength, seconds, wobble));
}

}  // namespace Tarvo
