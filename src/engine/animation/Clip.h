#pragma once

#include <span>

#include "engine/animation/Posture.h"

namespace Tarvo {

struct Keyframe {
    float time = 0;  ///< Seconds; rising from key to key.
    Posture posture;
};

struct ClipEvent {
    float time = 0;
    std::string name;
};

/// A bone's difference from its rest pose, ready to be blended.
struct BoneShift {
    Quat rotation = kNoRotation;
    Vec3 offset;
    Vec3 scale = kOne;
};

/// Postures in time. Each angle follows a smooth curve that never overshoots a key, so two equal keys hold still and
/// a key of 360 is a full turn.
class Clip {
public:
    /// Which properties of a bone are animated. The others are left to the game.
    struct Channels {
        bool turns = false, moves = false, scales = false;
    };

    /// Eases out of its first key and into its last, where it stays.
    static Clip Once(std::vector<Keyframe> keys);
    /// Returns to its first key at `seconds`, unless a key stands there.
    static Clip Loop(float seconds, std::vector<Keyframe> keys);
    /// A loop whose second half mirrors the first, which the keys give: walks, dances.
    static Clip Stride(float seconds, std::vector<Keyframe> keys);
    static Clip Still(const Posture& posture = {}) { return Loop(1, {{0, posture}}); }

    Clip Mirrored() const;
    /// Faster or slower, events and all.
    Clip Lasting(float seconds) const;
    /// With these bones held as given throughout: a run that carries a gun.
    Clip With(const Posture& held) const;
    /// Without the other bones: for an overlay.
    Clip Only(const std::vector<std::string>& bones) const;
    /// ClipListeners hear `name` whenever play passes `time`.
    Clip WithEvent(float time, std::string name) const;

    float Length() const { return keys_.back().time; }
    bool Loops() const { return loops_; }
    const std::vector<ClipEvent>& Events() const { return events_; }

    int TrackCount() const { return Count(tracks_); }
    const std::string& BoneOf(int track) const { return tracks_[track].bone; }
    Channels ChannelsOf(int track) const;
    /// Writes track i to `pose[slots[i]]`. A loop wraps `seconds`.
    void Sample(float seconds, std::span<const int> slots, std::span<BoneShift> pose) const;

private:
    struct Knot {
        Vec3 value, slope;
    };
    /// A knot per key; empty when the property stays at rest.
    using Curve = std::vector<Knot>;
    struct Track {
        std::string bone;
        Curve angles, offset, scale;
    };

    Clip(std::vector<Keyframe> keys, bool loops, std::vector<ClipEvent> events = {});
    Curve Fit(const std::string& bone, Vec3 BonePose::*property) const;
    Clip Edited(const auto& edit) const;

    std::vector<Keyframe> keys_;
    bool loops_;
    std::vector<ClipEvent> events_;
    std::vector<Track> tracks_;
};

}  // namespace Tarvo
