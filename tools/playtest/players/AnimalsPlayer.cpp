/*
 * Keeps the finger pressed and slides the leader from lane to lane. For each move ChooseLane takes
 * the nearest row ahead from NextRow and picks the cheapest lane, and Play turns the way there
 * into a glide in pixels.
 */
#include "playtest/players/AnimalsPlayer.h"

#include "games/animals/Animals.h"

namespace Tarvo::Playtest {
namespace {

constexpr std::array kLaneXs{-4.0f, -2.0f, 0.0f, 2.0f, 4.0f};

/// The strays or hurdles of the first row that the leader has not yet passed.
std::vector<Ref<Object>> NextRow(float leaderZ) {
    std::vector<Ref<Object>> ahead = Scene::FindAll([leaderZ](const Object& object) {
        const bool isStray = object.tag == "Animal" && object.Get<Animal>()->IsWild;
        return (isStray || object.tag == "Player") && object.Position().z > leaderZ - 0.5f;
    });
    float nearest = kInfinity;
    for (const Ref<Object>& object : ahead) nearest = std::min(nearest, object->Position().z);
    // Things up to 1 unit behind the nearest one still belong to its row.
    std::erase_if(ahead, [nearest](const Ref<Object>& object) { return object->Position().z > nearest + 1; });
    return ahead;
}

}  // namespace

Routine AnimalsPlayer::Play() {
    co_await StartGame();
    finger.Press({540, 400});
    while (IsPlaying()) {
        const Ref<Object> leader = Animals::Instance().Head()->Owner();
        const float lane = ChooseLane(leader->Position());
        co_await Reaction();
        // The leader's position is read again, as it may have moved during the reaction.
        const float units = lane - leader->Position().x + luck.Float(-0.3f, 0.3f);
        const Vec2 to = finger.Position() + Vec2(units / leader->Get<SlideMoveSimple>()->scale, 0);
        if (std::abs(units) > 0.5f) co_await finger.Glide(to, 0.1f + 0.025f * std::abs(units));
    }
}

float AnimalsPlayer::ChooseLane(Vec3 leader) const {
    const std::vector<Ref<Object>> row = NextRow(leader.z);
    const auto cost = [&](float lane) {
        const auto inLane = [lane](const Ref<Object>& object) { return std::abs(object->Position().x - lane) < 1; };
        // A lane is good if it holds a stray in a row of strays, or nothing in a row of hurdles.
        // With no row, all lanes rate alike and the nearest wins.
        const bool good = !row.empty() && std::ranges::any_of(row, inLane) == (row.front()->tag == "Animal");
        // The 100 outweighs the 8 units between the outer lanes, so distance only decides among
        // lanes that suit equally.
        return std::abs(lane - leader.x) + (good == WantsToWin() ? 0.0f : 100.0f);
    };
    return std::ranges::min(kLaneXs, {}, cost);
}

Verdict AnimalsPlayer::Judge(const Attempt& attempt) {
    return AsMeantIf(attempt.outcome == PhaseName(WantsToWin() ? GamePhase::COMPLETE : GamePhase::FAILURE));
}

}  // namespace Tarvo::Playtest
