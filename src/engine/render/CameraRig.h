#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Object.h"

namespace Tarvo {

/// Where a rig would have the camera.
struct Shot {
    Vec3 position;
    Quat rotation = kNoRotation;
    float fieldOfView = 60;
};

/// The axes in which a rig's offset is measured.
enum class FollowFrame {
    World,
    Heading,  ///< They turn with the target about the vertical only.
    Target,   ///< They turn with the target, pitch and roll included.
};

/// A point of view. Of the enabled rigs the one enabled last is live, and the main camera glides to it.
///
/// The point of view is the pose of the rig's object: `follow` moves that object and `lookAt` turns it, and without
/// them it stays where it is or wherever you put it. What else moves the object meanwhile, such as a shake, is added on
/// top.
class CameraRig : public Component {
public:
    struct Axes {
        bool x = false, y = false, z = false;
    };

    Ref<Object> follow;
    Vec3 offset;
    FollowFrame followFrame = FollowFrame::World;
    /// Per world axis, the seconds by which the rig trails a steadily moving target. 0 is rigid.
    Vec3 damping;
    /// World axes on which the rig keeps its own position instead of following.
    Axes locked;

    Ref<Object> lookAt;
    Vec3 lookOffset;  ///< In world axes.
    float lookDamping = 0;

    float fieldOfView = 60;  ///< See Camera::fieldOfView.
    /// How long the view takes to glide to this rig. 0 cuts.
    float blendSeconds = 1;
    /// Glide and trail at full speed in slow motion and pauses.
    bool inRealTime = false;

    /// Follows `target` from where the rig stands now.
    CameraRig& FollowFromHere(Object& target);
    /// Drops the lag once, as after the target has jumped.
    void Snap() { trackedFrame_ = kNever; }

    /// The rig that the view shows or is gliding to; empty when none is enabled.
    static Ref<CameraRig> Live();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraDirector;
    static constexpr std::int64_t kNever = -2;

    float FrameSeconds() const;
    /// Moves on by one frame; the first time, and after a break, straight to where it belongs.
    void Track();
    void Follow(std::optional<float> seconds);
    void Aim(std::optional<float> seconds);
    Quat OffsetAxes() const;
    Shot CurrentShot() const;

    /// What the rig last made of one half of its pose, in the world and relative to its parent. The object's local pose
    /// differs from the latter by whatever else has moved it.
    template <class T>
    struct Steered {
        T world, local;
    };
    std::optional<Steered<Vec3>> position_;
    std::optional<Steered<Quat>> rotation_;
    std::int64_t trackedFrame_ = kNever;
};

}  // namespace Tarvo
