#include "playtest/players/ShieldBearer.h"

#include "games/shield/ArcherEnemy.h"
#include "games/shield/Arrow.h"
#include "games/shield/ShieldPlayer.h"
#include "games/shield/scene/Layouts.h"

namespace Tarvo::Playtest {
namespace {

using ShieldGame::Cell;
using ShieldGame::Layout;
using ShieldGame::Tile;

constexpr Vec2 kStickCenter{540, 420};
constexpr float kWalk = 170, kTurn = 45;  // Pixels.
constexpr float kThrowReach = 6.5f;

Vec3 Here() {
    return ShieldPlayer::Instance().Owner().Position();
}

Vec3 Toward(const Object& object) {
    return WithY(object.Position() - Here(), 0);
}

/// The middle of the next tile on the shortest safe way to a tile of that kind.
Vec3 NextStep(const Layout& layout, Tile goal) {
    const Cell here = layout.CellAt(Here());
    if (layout.At(here) == goal) return layout.PlaceOf(here) + kForward;

    std::vector<Cell> reached = layout.CellsOf(goal);
    for (int i = 0; i < Count(reached); ++i) {
        for (const Cell& step : {Cell(0, 1), Cell(1, 0), Cell(-1, 0), Cell(0, -1)}) {
            const Cell next = reached[i] + step;
            if (next == here) return layout.PlaceOf(reached[i]);
            if (layout.IsOpen(next) && std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }
    return layout.PlaceOf(here);
}

/// The way to the nearest arrow that is about to hit.
std::optional<Vec3> Threat() {
    std::optional<Vec3> nearest;
    for (const Ref<Arrow>& arrow : Scene::FindAll<Arrow>()) {
        const Vec3 way = Toward(arrow->Owner());
        const bool coming = arrow->isActivated && Angle(arrow->Owner().Forward(), -way) < 12;
        if (coming && Length(way) > 1.5f && Length(way) < (nearest ? Length(*nearest) : 5)) nearest = way;
    }
    return nearest;
}

/// With a volley in the air the shield is better kept in the hand, unless a throw would be an orbit.
bool IsSafeToThrow() {
    const auto isComing = [](const Ref<Arrow>& arrow) {
        const Vec3 way = Toward(arrow->Owner());
        return arrow->isActivated && Length(way) < 12 && Angle(arrow->Owner().Forward(), -way) < 30;
    };
    return ShieldPlayer::Instance().Energy() >= ShieldPlayer::kOrbitEnergy ||
           std::ranges::count_if(Scene::FindAll<Arrow>(), isComing) < 3;
}

/// The way to a barrel in reach, or else to the nearest archer that is not left behind.
std::optional<Vec3> Target() {
    for (const Ref<Object>& barrel : Scene::FindAllTagged("ExplosiveBarrel")) {
        if (Length(Toward(*barrel)) < kThrowReach) return Toward(*barrel);
    }
    std::optional<Vec3> nearest;
    for (const Ref<ArcherEnemy>& archer : Scene::FindAll<ArcherEnemy>()) {
        const Vec3 way = Toward(archer->Owner());
        if (archer->isAlive && way.z > -1 && Length(way) < (nearest ? Length(*nearest) : kThrowReach)) nearest = way;
    }
    return nearest;
}

}  // namespace

Routine ShieldBearer::Play() {
    const std::vector<Layout> layouts = ShieldGame::LoadLayouts();
    const Layout& layout = layouts[GameManager::LevelIndex(Count(layouts))];
    const Ref<ThrowController> thrower = Scene::Find<ThrowController>();
    co_await StartGame();

    while (IsPlaying()) {
        const bool armed = WantsToWin() && thrower->hasWeapon;
        const std::optional<Vec3> threat = Threat(), target = Target();
        if (armed && threat) {
            co_await Push(*threat, kTurn);
        } else if (armed && target && IsSafeToThrow()) {
            co_await Push(*target, kTurn);
            finger.Lift();
            co_await RealSeconds(0.35f);
        } else {
            co_await Push(NextStep(layout, WantsToWin() ? Tile::Finish : Tile::Spikes) - Here(), kWalk);
        }
    }
    finger.Lift();
}

Routine ShieldBearer::Push(Vec3 direction, float pixels) {
    if (!finger.IsDown()) {
        finger.Press(kStickCenter);
        co_await NextFrame();
    }
    // The knight faces a little askew far from the middle of the course, which a person corrects by eye.
    const Vec3 drag = Normalized(WithY(direction, 0)) * pixels + (pixels < kWalk ? Here() : kZero);
    const Vec2 stick = Near(kStickCenter + Vec2(drag.x, drag.z), pixels * 0.06f);
    co_await finger.Glide(stick, 0.08f);
    co_await RealSeconds(luck.Float(0.08f, 0.14f));
}

}  // namespace Tarvo::Playtest
