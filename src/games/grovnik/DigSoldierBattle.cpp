/*
 * Plays the battle from first contact to the result. Engage freezes the soldier and turns both
 * sides to face each other, then BattleCO opens fire, fixes the outcome from the head counts and
 * lets one fighter a side fall per turn. The outcome is settled before anybody falls, because the
 * turns shrink the lists it is computed from.
 */
#include "games/grovnik/DigGameManager.h"
#include "games/grovnik/DigSoldier.h"

namespace Tarvo {
namespace {

constexpr float kLeadInSeconds = 1, kAftermathSeconds = 0.5f;

}  // namespace

void DigSoldier::Engage(Formation& formation) {
    // Touching the squad again, or another one, during or after the battle does nothing.
    if (state != State::walk) return;
    formation.Prepare(Owner());

    state = State::battle;
    walker_->SetEnabled(false);
    Owner().Get<NavigationAgent>()->SetEnabled(false);
    sensor_->Owner().SetActive(false);
    Owner().LookAt(WithY(formation.Owner().Position(), Owner().Position().y));

    StartRoutine(BattleCO(formation));
    DigGameManager::Instance().SwitchCamera(DigGameManager::kBattleCamera);
}

Routine DigSoldier::BattleCO(Ref<Formation> formation) {
    co_await Seconds(kLeadInSeconds);
    formation->StartBattle();
    StartBattle();

    const int enemies = Count(formation->digEnemies);
    // A tie is lost. With power 1 and three followers, 4 beats 3 enemies in three turns; against 5
    // enemies the three followers fall, two enemies remain and the soldier dies.
    const bool win = GetPower() > enemies;
    const int turns = win ? enemies : Count(followers);
    for (int turn = 0; turn < turns; ++turn) {
        co_await Seconds(battleDura);
        FightTurn(*formation);
    }
    co_await Seconds(kAftermathSeconds);

    if (!win) {
        animator->SetBool("Battle", false);
        animator->SetTrigger("Die");
        formation->StopBattle();
    }
    StopBattle();
    GameManager::ChangePhase(win ? GamePhase::SUCCESS : GamePhase::FAILURE);
}

void DigSoldier::StartBattle() {
    shootAgent->OpenFire(Owner().Forward());
    animator->SetBool("Battle", true);
    for (const Ref<SoliderFollower>& follower : followers) {
        // Followers fire the way they face, so they are turned before their battle starts.
        follower->Owner().SetRotation(Owner().Rotation());
        follower->StartBattle();
    }
}

void DigSoldier::FightTurn(Formation& formation) {
    // Either side may run out first: a soldier with power 5 can outlast more enemies than it has
    // followers.
    if (!followers.empty()) {
        followers.front()->Die();
        RemoveFollower(followers.front());
    }
    if (!formation.digEnemies.empty()) {
        formation.digEnemies.front()->Die();
        formation.RemoveEnemy(formation.digEnemies.front());
    }
}

void DigSoldier::StopBattle() {
    state = State::idle;
    shootAgent->SetEnabled(false);
    for (const Ref<SoliderFollower>& follower : followers) follower->StopBattle();
}

}  // namespace Tarvo
