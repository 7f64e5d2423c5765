/*
 * Plays by holding one finger down from start to finish and sliding it sideways. Play asks
 * ChooseLane for a lane and drags only when the player is at least half a unit off it. ChooseLane
 * weighs what Worth finds in the next row against the distance to each lane, and reads the scene
 * afresh each time.
 */
#include "playtest/players/PlantGardener.h"

#include "gameplay/movers/SlideMoveSimple.h"
#include "games/plant/PlantFollower.h"
#include "games/plant/PlantPlayer.h"

namespace Tarvo::Playtest {
namespace {

constexpr std::array kLaneXs{-2.0f, 0.0f, 2.0f};
/// The stretch ahead of the player that holds the next row and no other.
constexpr float kLookFrom = -0.3f, kLookTo = 5;

/// What the next row holds in a lane: 1 for something good, -1 for a trap.
float Worth(float laneX, float playerZ) {
    const std::vector<Ref<Object>> things = Scene::FindAll([=](const Object& object) {
        if (object.tag != "Water" && object.tag != "Trap" && !object.Get<PlantFollower>()) return false;
        const Vec3 at = object.Position();
        return std::abs(at.x - laneX) < 1 && at.z > playerZ + kLookFrom && at.z < playerZ + kLookTo;
    });
    if (things.empty()) return 0;
    return things.front()->tag == "Trap" ? -1 : 1;
}

}  // namespace

Routine PlantGardener::Play() {
    co_await StartGame();
    const Ref<Object> player = PlantPlayer::Instance().Owner();
    finger.Press({540, 400});
    while (IsPlaying() || GameManager::IsPhase(GamePhase::PRE_END)) {
        const float way = ChooseLane(player->Position()) - player->Position().x;
        if (std::abs(way) < 0.5f) {
            co_await NextFrame();
            continue;
        }
        co_await Reaction();
        // Dividing by the scale turns world units into pixels. The error of up to 0.25 stays
        // inside the 0.5 tolerance above.
        const float pixels = (way + luck.Float(-0.25f, 0.25f)) / player->Get<SlideMoveSimple>()->scale;
        const Vec2 to = finger.Position() + Vec2(pixels, 0);
        co_await finger.Glide(to, 0.15f + 0.04f * std::abs(way));
    }
    finger.Lift();
}

float PlantGardener::ChooseLane(Vec3 player) const {
    const float wish = WantsToWin() ? 10 : -10;
    // With a wish of 10, water 4 units away scores 10 - 4 = 6 and beats staying put at 0.
    return std::ranges::max(kLaneXs, {}, [=](float x) { return wish * Worth(x, player.z) - std::abs(x - player.x); });
}

}  // namespace Tarvo::Playtest
