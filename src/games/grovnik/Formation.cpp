/*
 * Ties each enemy to a marker below the squad, so that turning the squad moves the places and the
 * enemies walk to them.
 */
#include "games/grovnik/Formation.h"

namespace Tarvo {

void Formation::OnStart() {
    digEnemies = Owner().GetAllBelow<DigEnemy>();
    for (const Ref<DigEnemy>& enemy : digEnemies) {
        Object& object = enemy->Owner();
        enemy->target = empty->SpawnAt(object.Position(), object.Rotation(), Owner());
        // Detached, the enemy is no longer swung round with the squad; only its marker is.
        object.SetParent(nullptr);
    }
}

void Formation::Prepare(const Object& target) {
    Owner().LookAt(WithY(target.Position(), Owner().Position().y));
    DressRanks();
}

void Formation::StartBattle() {
    // Repeated here because enemies may have turned while walking to their places, and they fire
    // straight ahead.
    DressRanks();
    for (const Ref<DigEnemy>& enemy : digEnemies) enemy->StartBattle();
}

void Formation::StopBattle() {
    for (const Ref<DigEnemy>& enemy : digEnemies) enemy->StopBattle();
}

void Formation::DressRanks() {
    for (const Ref<DigEnemy>& enemy : digEnemies) enemy->Owner().SetRotation(enemy->target->Rotation());
}

}  // namespace Tarvo
