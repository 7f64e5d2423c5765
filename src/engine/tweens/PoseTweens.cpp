/*
 * Builds the tweens that move, scale and turn an object. Each hands TweenSystem::Play a function
 * for the moment the tween begins: it reads the start value and returns a second function, which
 * sets the object for a given share of the way. The driven value is always computed from that kept
 * start, not from the last frame, so a tween can run backwards or loop without drift.
 */
#include "engine/tweens/TweenSystem.h"

namespace Tarvo {
namespace {

/// One of an object's vectors.
struct Property {
    Vec3 (Object::*get)() const;
    Object& (Object::*set)(Vec3);
};

constexpr Property kPosition{&Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{&Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{&Object::LocalScale, &Object::SetLocalScale};
constexpr Property kAngles{&Object::Angles, &Object::SetAngles};
constexpr Property kLocalAngles{&Object::LocalAngles, &Object::SetLocalAngles};

// The start is kept for all laps, so a restart returns to it. In a sequence it is read when this
// part's turn comes, after earlier parts have moved the object.
Tween Glide(Object& target, Property property, Vec3 to, float seconds) {
    return TweenSystem::Play(target, seconds, [=](Object& starting) {
        return [=, from = (starting.*property.get)()](Object& object, float share) {
            (object.*property.set)(glm::mix(from, to, share));
        };
    });
}

/// Leaves the other two axes to whatever else moves them.
Tween GlideAxis(Object& target, Property property, int axis, float to, float seconds) {
    return TweenSystem::Play(target, seconds, [=](Object& starting) {
        return [=, from = (starting.*property.get)()[axis]](Object& object, float share) {
            // Read afresh each time, so that MoveX and MoveY can run together on one object; a
            // kept start vector would undo the other's work.
            Vec3 value = (object.*property.get)();
            value[axis] = std::lerp(from, to, share);
            (object.*property.set)(value);
        };
    });
}

Tween Hop(Object& target, Property property, Vec3 to, float height, int jumps, float seconds) {
    const auto begin = [=](Object& starting) {
        return [=, from = (starting.*property.get)()](Object& object, float share) {
            // With 2 jumps, a share of 0.25 gives an arc of 0.5, the peak: 4 * height * 0.5 * 0.5
            // is the full height. At shares of 0.5 and 1 the lift is zero, so the last hop lands
            // on the target. Fewer than one jump counts as one.
            const float arc = Wrap(share * static_cast<float>(std::max(jumps, 1)), 1);
            (object.*property.set)(glm::mix(from, to, share) + kUp * (4 * height * arc * (1 - arc)));
        };
    };
    // The default OutQuad would stretch the last hops in time; a later Eased call still replaces
    // this.
    return TweenSystem::Play(target, seconds, begin).Eased(Ease::Linear);
}

Tween Swing(Object& target, Quat (Object::*get)() const, Object& (Object::*set)(Quat), Quat to, float seconds) {
    return TweenSystem::Play(target, seconds, [=](Object& starting) {
        // Not Slerp, which would clamp away an ease's overshoot.
        return
            [=, from = (starting.*get)()](Object& object, float share) { (object.*set)(glm::slerp(from, to, share)); };
    });
}

}  // namespace

Tween Tween::Move(Object& target, Vec3 position, float seconds) {
    return Glide(target, kPosition, position, seconds);
}
Tween Tween::MoveX(Object& target, float x, float seconds) {
    return GlideAxis(target, kPosition, 0, x, seconds);
}
Tween Tween::MoveY(Object& target, float y, float seconds) {
    return GlideAxis(target, kPosition, 1, y, seconds);
}
Tween Tween::MoveZ(Object& target, float z, float seconds) {
    return GlideAxis(target, kPosition, 2, z, seconds);
}

Tween Tween::MoveLocal(Object& target, Vec3 position, float seconds) {
    return Glide(target, kLocalPosition, position, seconds);
}

Tween Tween::MoveLocalX(Object& target, float x, float seconds) {
    return GlideAxis(target, kLocalPosition, 0, x, seconds);
}

Tween Tween::MoveLocalY(Object& target, float y, float seconds) {
    return GlideAxis(target, kLocalPosition, 1, y, seconds);
}

Tween Tween::MoveLocalZ(Object& target, float z, float seconds) {
    return GlideAxis(target, kLocalPosition, 2, z, seconds);
}

Tween Tween::MoveBody(Object& target, Vec3 position, float seconds) {
    Tween tween = Move(target, position, seconds);
    // Tween has no method for this flag, so it is set on the state that Move has just made.
    TweenSystem::StateOf(tween)->inPhysicsSteps = true;
    return tween;
}

Tween Tween::Jump(Object& target, Vec3 position, float height, int jumps, float seconds) {
    return Hop(target, kPosition, position, height, jumps, seconds);
}

Tween Tween::JumpLocal(Object& target, Vec3 position, float height, int jumps, float seconds) {
    return Hop(target, kLocalPosition, position, height, jumps, seconds);
}

Tween Tween::Scale(Object& target, Vec3 scale, float seconds) {
    return Glide(target, kScale, scale, seconds);
}

Tween Tween::Rotate(Object& target, Vec3 angles, float seconds) {
    return Swing(target, &Object::Rotation, &Object::SetRotation, Euler(angles), seconds);
}

Tween Tween::RotateLocal(Object& target, Vec3 angles, float seconds) {
    return Swing(target, &Object::LocalRotation, &Object::SetLocalRotation, Euler(angles), seconds);
}

// Mixes the angles as plain numbers, so 90 to 450 about one axis makes a full turn, where Rotate
// sees the same orientation and stays put.
Tween Tween::Spin(Object& target, Vec3 angles, float seconds) {
    return Glide(target, kAngles, angles, seconds);
}

Tween Tween::SpinLocal(Object& target, Vec3 angles, float seconds) {
    return Glide(target, kLocalAngles, angles, seconds);
}

Tween Tween::TurnAboutSelf(Object& target, Vec3 angles, float seconds) {
    return TweenSystem::Play(target, seconds, [=](Object& starting) {
        return [=, from = starting.LocalRotation()](Object& object, float share) {
            // Multiplying on the right turns about the object's own axes. Scaling the angles
            // before making the quaternion keeps full turns: 720 at a share of 0.25 is half a
            // turn.
            object.SetLocalRotation(from * Euler(angles * share));
        };
    });
}

}  // namespace Tarvo
