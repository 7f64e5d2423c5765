/*
 * Lets a loose plant react to what it touches: it joins the line, grows, is smashed or reaches the
 * finish, mostly by way of PlantPlayer.
 */
#include "games/plant/PlantFollower.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "framework/GameManager.h"
#include "games/plant/PlantPlayer.h"

namespace Tarvo {

void PlantFollower::Grow() {
    if (growth >= maxGrowth) return;
    ++growth;
    // With maxGrowth 2, the first growth shows stage 0 and the second stage 1 or 2.
    ShowStage(growth < maxGrowth ? growth - 1 : maxGrowth + Random().Int(-1, 1));
}

void PlantFollower::OnTriggerBegin(Collider& other) {
    const std::string& tag = other.Owner().tag;
    if (tag == "Player") {
        PlantPlayer::Instance().AddFollower(Owner());
    } else if (tag == "Water") {
        Grow();
    } else if (tag == "Trap") {
        PlantPlayer::Instance().RemoveFollower(Owner());
    } else if (tag == "Finish") {
        // From any later phase this would stop the battle for good.
        if (GameManager::IsPhase(GamePhase::GAME)) GameManager::ChangePhase(GamePhase::PRE_END);
        PlantPlayer::Instance().Arrive(*this);
    }
}

}  // namespace Tarvo
