/*
 * Carries loose objects one by one, in shuffled order, to a container. Play waits for the table
 * view before each carry, because Carry turns places in the scene into pixels through the current
 * camera.
 */
#include "playtest/players/MatchPlayer.h"

#include "engine/render/Camera.h"
#include "games/match/MatchGameManager.h"
#include "games/match/MatchObject.h"

namespace Tarvo::Playtest {
namespace {

Vec2 OnScreen(Vec3 point) {
    return Vec2(Camera::Main().WorldToScreen(point));
}

bool IsTableInView() {
    return MatchGameManager::Instance().vcams[0]->IsEnabled();
}

}  // namespace

Routine MatchPlayer::Play() {
    co_await StartGame({540, 120});
    std::vector<Ref<MatchObject>> loose = Scene::FindAll<MatchObject>();
    luck.Shuffle(loose);

    while (IsPlaying() && !loose.empty()) {
        while (!IsTableInView()) co_await NextFrame();
        co_await RealSeconds(luck.Float(0.8f, 1.2f));

        const Ref<MatchObject> object = loose.back();
        const auto suits = [&](const auto& container) {
            // To win, the types must match; to lose, the first container of another type will do.
            return (container->matchType == object->matchType) == WantsToWin();
        };
        const Vec3 goal =
            (*std::ranges::find_if(MatchGameManager::Instance().matchContainers, suits))->Owner().Position();
        co_await Carry(object->Owner().Position(), goal);
        // An object that did not end up fixed stays at the back of the list and is carried again.
        if (object->isFixed) loose.pop_back();
    }
}

// Keeps to the middle until level with the goal: for a goal at x 3, z 5, the finger passes x 0 at
// z -2, then x 0 at z 5, and turns aside last.
Routine MatchPlayer::Carry(Vec3 from, Vec3 to) {
    // Worked out beforehand: the camera leaves as soon as the object is in.
    const std::array<Vec2, 3> way{Near(OnScreen({0, from.y, -2}), 25), Near(OnScreen(WithX(to, 0)), 25),
                                  Near(OnScreen(to), 30)};
    finger.Press(Near(OnScreen(from), 25));
    co_await Reaction();
    for (const Vec2& point : way) co_await finger.Glide(point, 0.35f);
    co_await Reaction();
    finger.Lift();
}

}  // namespace Tarvo::Playtest
