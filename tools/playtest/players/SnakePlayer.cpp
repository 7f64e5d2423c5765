/*
 * Searches the tiles for a way made of straight runs, and crawls only the first run before it
 * plans again. PlaceOf finds the snake's tile, Plan spreads out from there with Next taking each
 * step, and Crawl holds the drag until the end of the run. Since each plan starts from where the
 * snake really is, a run that was cut short needs no repair.
 */
#include "playtest/players/SnakePlayer.h"

#include <deque>
#include <map>
#include <set>

#include "games/snake/SnakeMove.h"

namespace Tarvo::Playtest {
namespace {

constexpr Vec2 kThumb{540, 420};
constexpr float kDragPixels = 130;
constexpr int kLongestRun = 9;        ///< Tiles.
constexpr float kLongestHold = 4.5f;  ///< Seconds, should the snake stray from the plan.

/// A tile, by its middle in half units.
using Spot = std::array<int, 3>;

// Doubling makes half steps whole, so that tiles compare exactly: 1.5 becomes 3.
Spot SpotAt(Vec3 point) {
    return {RoundToInt(point.x * 2), RoundToInt(point.y * 2), RoundToInt(point.z * 2)};
}

std::set<Spot> SpotsTagged(std::string_view tag) {
    std::set<Spot> spots;
    for (const Ref<Object>& object : Scene::FindAllTagged(tag)) spots.insert(SpotAt(object->Position()));
    return spots;
}

struct Place {
    Vec3 center, normal, heading;
};

/// One tile on: up a wall, straight ahead or over the edge.
Place Next(const Place& at, const std::set<Spot>& tiles) {
    // From a tile at the origin that faces up, heading forward, the wall's middle is at (0, 0.5,
    // 0.5); it faces back and the way on is up.
    Place wall{at.center + (at.heading + at.normal) / 2.0f, -at.heading, at.normal};
    if (tiles.contains(SpotAt(wall.center))) return wall;
    if (tiles.contains(SpotAt(at.center + at.heading))) return {at.center + at.heading, at.normal, at.heading};
    return {at.center + (at.heading - at.normal) / 2.0f, at.heading, -at.normal};
}

Place PlaceOf(const Object& snake) {
    const std::vector<Ref<Object>> tiles = Scene::FindAllTagged("Tile");
    // Tiles that face another way count as infinitely far, so that a close one round a corner is
    // not taken.
    const Ref<Object> nearest = std::ranges::min(tiles, {}, [&](const Ref<Object>& tile) {
        return Dot(tile->Up(), snake.Up()) > 0.5f ? Distance(tile->Position(), snake.Position()) : kInfinity;
    });
    // Plan compares dot products with exactly zero, which needs a normal of whole numbers.
    return {nearest->Position(), glm::round(snake.Up()), kZero};
}

struct Run {
    Vec3 heading;
    Place end;
};

/// The first run of the way with the fewest runs to something wanted.
std::optional<Run> Plan(const Place& start, const std::set<Spot>& wanted, const std::set<Spot>& shunned) {
    const std::set<Spot> tiles = SpotsTagged("Tile");
    // Also marks the tiles already reached. The start is entered from the outset, so it never
    // counts as found.
    std::map<Spot, std::optional<Run>> firstRunTo{{SpotAt(start.center), std::nullopt}};
    // First in, first out: tiles one run away are all tried before those two runs away.
    for (std::deque<Place> open{start}; !open.empty(); open.pop_front()) {
        const Place from = open.front();
        const std::optional<Run> earlier = firstRunTo[SpotAt(from.center)];
        for (const Vec3& heading : {kForward, kRight, kBack, kLeft, kUp, kDown}) {
            if (Dot(heading, from.normal) != 0) continue;
            Place at{from.center, from.normal, heading};
            for (int i = 0; i < kLongestRun; ++i) {
                at = Next(at, tiles);
                const Spot spot = SpotAt(at.center);
                if (shunned.contains(spot)) break;
                const Run first = earlier.value_or(Run{heading, at});
                // A known tile does not end the run, since new ones may lie beyond it.
                if (!firstRunTo.emplace(spot, first).second) continue;
                if (wanted.contains(spot)) return first;
                open.push_back(at);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

Routine SnakePlayer::Play() {
    co_await StartGame(kThumb);
    const Ref<SnakeMove> snake = Scene::Find<SnakeMove>();
    while (IsPlaying()) {
        co_await Reaction();
        if (snake->isRotating) continue;
        const std::set<Spot> apples = SpotsTagged("Item"), saws = SpotsTagged("Trap");
        const Place here = PlaceOf(snake->Owner());
        const std::optional<Run> run = WantsToWin() ? Plan(here, apples, saws) : Plan(here, saws, apples);
        if (run) co_await Crawl(run->heading, run->end.center, run->end.normal);
    }
}

Routine SnakePlayer::Crawl(Vec3 heading, Vec3 goal, Vec3 goalNormal) {
    const Ref<SnakeMove> snake = Scene::Find<SnakeMove>();
    const Ref<Object> frame = snake->Owner();
    // Worked out once: the same drag is held while the run goes up a wall or over an edge.
    const Vec2 onScreen(Dot(heading, frame->Right()), Dot(heading, frame->Forward()));
    finger.Press(Near(kThumb, 40));
    const Vec2 held = Near(finger.Position() + onScreen * kDragPixels, 30);
    co_await NextFrame();

    const float early = luck.Float(0, 0.3f);
    const float giveUpAt = Time::RealNow() + kLongestHold;
    while (IsPlaying() && Time::RealNow() < giveUpAt) {
        finger.MoveToward(held);
        co_await NextFrame();
        const Vec3 toGoal = goal - frame->Position();
        // Before a bend the goal can lie straight above or below, with nothing left to go along
        // forward, so the face and the distance must fit as well.
        const bool near = !snake->isRotating && Dot(frame->Up(), goalNormal) > 0.5f && Length(toGoal) < 1.3f;
        if (near && Dot(toGoal, snake->forward) <= early) break;
    }
    finger.Lift();
}

}  // namespace Tarvo::Playtest
