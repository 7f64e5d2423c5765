#pragma once

#include <array>
#include <optional>

#include "engine/physics/Physics.h"
#include "gameplay/SnakeBody.h"

namespace SnakeGame {

using namespace Tarvo;

/// What the two crawling controllers share: steering by a held drag, a body that grows and follows, quarter turns and
/// the camera. The object's up axis is the normal of the ground. The object does not face where it is going: its
/// forward and right are up and right on the screen, and only the head turns to the heading.
class Crawler : public Component {
public:
    // ---- Crawling

    float moveSpeed = 5;
    float minDistance = 10;   ///< Pixels from the press before a drag counts.
    float height = 1;         ///< Kept above the ground.
    float rotateDura = 0.5f;  ///< Seconds of a turn.
    float rotateAngle = 90;
    Physics::Layers groudLayer = 0;  ///< All that the probes see.

    Vec3 up = kUp;         ///< As of the last turn.
    Vec3 right = kRight;   ///< The axis of sideways moves.
    Vec3 forward = kZero;  ///< The heading.
    Vec2 _dir{0, 0};       ///< Of the last move, on the screen.
    int isFlip = 1;        ///< -1 for a turn up a wall.
    bool isRotating = false;

    // ---- The body

    std::vector<Ref<Object>> bodyParts;      ///< The first is the template of a segment.
    std::vector<Ref<SnakeBody>> snakeBodys;  ///< Head first. The scene supplies the head.
    int count = 3;                           ///< The length to grow to, head included.
    float gap = 0.2f;                        ///< Seconds of crawling from one segment to the next.

    // ---- The camera

    Ref<Object> vcam;
    float cameraHeight = 8;
    float maxCameraOffset = 45;     ///< Degrees of tilt with ground on one side only.
    float damp = 0.1f;              ///< The share of the way that the camera moves per frame.
    Vec3 cameraRotate = kZero;      ///< Degrees of tilt: x about the right axis, y about the forward axis.
    std::array<float, 4> bounds{};  ///< Units of ground ahead, behind, to the right and to the left, up to 3.

    /// One frame of crawling.
    virtual void Move(Vec2 dir) = 0;
    /// A quarter turn in the direction of the last move: down over an edge, or up a wall, as `isFlip` says.
    Routine RotateCO();
    void ApplyGravaty() const;
    void DetectBounds();

    void OnStart() override;
    void OnLateFrame() override { MoveCamera(); }

protected:
    /// How far below itself the controller looks for ground.
    static constexpr float kGroundReach = 2;

    /// Moves the way the pointer has been dragged since its press, for as long as it is held.
    void Steer();
    /// Moves the controller and turns the head.
    void Advance(Vec2 dir);
    bool IsWallAhead() const;
    /// Counts this frame toward a missing segment, and returns the segment if that completes it.
    Ref<SnakeBody> CreateBodyParts();

    std::optional<Hit> Probe(Vec3 from, Vec3 to) const;
    std::optional<Hit> ProbeBelow(Vec3 from, float reach = kGroundReach) const;
    void KeepHeight(const Hit& ground) const;
    /// Moves the controller and the head. The other segments are its children, but stay where they are.
    void Place(Vec3 position, Quat rotation) const;

private:
    /// Takes up the axes that the turn leads to, and returns its rotation.
    Quat BeginTurn();
    float CountGround(Vec3 direction) const;
    void MoveCamera();

    Ref<Body> rb_;
    Vec2 startPos_{0, 0};
    float countUp_ = 0;
};

}  // namespace SnakeGame
