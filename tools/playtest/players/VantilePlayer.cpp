/*
 * Clears the block cube by cube, looking afresh before each move. FreeCubes lists the cubes with
 * nothing in their way, VisibleSpot finds a point on one of them that a finger can hit, and Play
 * taps it. If there are free cubes but no such point, TurnToFace turns the block for one picked at
 * random.
 */
#include "playtest/players/VantilePlayer.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "games/vantile/DragRotate.h"
#include "games/vantile/VCube.h"

namespace Tarvo::Playtest {
namespace {

using VantileGame::DragRotate;
using VantileGame::VCube;

/// Clear of the block, where a press moves no cube.
constexpr Vec2 kOpenSky{540, 260};
constexpr float kFingerRadius = 14;

std::vector<Ref<Object>> FreeCubes() {
    std::vector<Ref<Object>> free;
    for (const Ref<VCube>& cube : Scene::FindAll<VCube>()) {
        Object& object = cube->Owner();
        if (!cube->HasLeft() && !cube->IsLocked() && !Physics::Raycast({object.Position(), object.Up()}))
            free.emplace_back(object);
    }
    return free;
}

// Tests the corners of a square reaching 14 pixels either way; each ray must meet this cube first.
// For a face on the far side the rays can meet the same cube from the front, and a tap there still
// lands on it.
bool Shows(const Object& cube, Vec2 pixel) {
    return std::ranges::all_of(std::array<Vec2, 4>{{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}}, [&](Vec2 corner) {
        const auto hit = Physics::Raycast(Camera::Main().ScreenRay(pixel + corner * kFingerRadius));
        return hit && &hit->collider->Owner() == &cube;
    });
}

/// The middle of a face with room for a finger.
std::optional<Vec2> VisibleSpot(const std::vector<Ref<Object>>& cubes) {
    for (const Ref<Object>& cube : cubes) {
        for (const Vec3& face : {kUp, kDown, kLeft, kRight, kBack, kForward}) {
            const Vec2 pixel(Camera::Main().WorldToScreen(cube->PointToWorld(face * 0.5f)));
            if (Shows(*cube, pixel)) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

Routine VantilePlayer::Play() {
    co_await StartGame(kOpenSky);
    while (IsPlaying()) {
        co_await Reaction();
        const std::vector<Ref<Object>> free = FreeCubes();
        if (const std::optional<Vec2> spot = VisibleSpot(free)) {
            co_await finger.Tap(Near(*spot, kFingerRadius));
            co_await Reaction();
        } else if (!free.empty()) {
            co_await TurnToFace(luck.Pick(free));
        }
    }
}

Routine VantilePlayer::TurnToFace(Ref<Object> cube) {
    const float pixelsPerDegree = 1 / Scene::Find<DragRotate>()->scale;
    // Not quite head on, so that other faces show as well.
    const float yaw = SignedAngle(WithY(cube->Up(), 0), kBack, kUp) + luck.Float(-15, 15);
    // With a scale of 0.25, a yaw of 30 degrees gives -120 pixels, half on each side of kOpenSky.
    const Vec2 across(-yaw * pixelsPerDegree, 0);
    co_await finger.Drag(kOpenSky - across / 2.0f, kOpenSky + across / 2.0f, 0.4f);

    // Measured only now, since the first drag has turned the cube.
    const float pitch = SignedAngle(WithX(cube->Up(), 0), kBack, kRight) + luck.Float(-15, 15);
    // A positive pitch drags toward greater y and so starts at 100; a negative one starts at 460.
    const Vec2 from(980, pitch > 0 ? 100 : 460);
    co_await finger.Drag(from, from + Vec2(0, pitch * pixelsPerDegree), 0.4f);
}

}  // namespace Tarvo::Playtest
