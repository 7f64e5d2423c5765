/*
 * Cuts one fruit at a time with a straight swipe through its place on the screen. Play picks anew
 * from the scene before each swipe, and the pause afterwards gives the pieces time to fall.
 */
#include "playtest/players/SlicePlayer.h"

#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "games/slice/slicing/Sliceable.h"

namespace Tarvo::Playtest {
namespace {

constexpr float kHalfSwipe = 190;  // Pixels.
constexpr float kRestingSpeed = 0.2f;

Ref<Object> NextFruit() {
    Ref<Object> lowest;
    for (const auto& piece : Scene::FindAll<SliceGame::Sliceable>()) {
        Object& object = piece->Owner();
        const Body2D& body = *object.Get<Body2D>();
        // A kinematic body counts whatever its velocity; a loose one must be nearly at rest, or it
        // could be gone before the swipe arrives.
        if (!body.kinematic && Length(body.velocity) > kRestingSpeed) continue;
        if (!lowest || object.Position().y < lowest->Position().y) lowest = object;
    }
    return lowest;
}

}  // namespace

Routine SlicePlayer::Play() {
    co_await StartGame();
    while (IsPlaying()) {
        co_await Reaction();
        const Ref<Object> fruit = NextFruit();
        if (!fruit) continue;

        const Vec2 middle = Near(Vec2(Camera::Main().WorldToScreen(fruit->Position())), 25);
        const float degrees = luck.Float(40, 140);
        // At 90 degrees this is (0, 190), so the swipe is 380 pixels long.
        const Vec2 reach = Vec2(CosDeg(degrees), SinDeg(degrees)) * kHalfSwipe;
        co_await finger.Drag(middle + reach, middle - reach, 0.2f);
        co_await RealSeconds(luck.Float(0.5f, 0.9f));
    }
}

}  // namespace Tarvo::Playtest
