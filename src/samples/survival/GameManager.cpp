#include "samples/survival/GameManager.h"

namespace SurvivalSample {
namespace {

Ref<GameManager>& TheInstance() {
    static Ref<GameManager> instance;
    return instance;
}

}  // namespace

Ref<GameManager> GameManager::Instance() {
    return TheInstance();
}

void GameManager::OnCreate() {
    Ref<GameManager>& instance = TheInstance();
    if (!instance) {
        instance = this;
        Owner().KeepAcrossLoads();
    } else if (instance.Get() != this) {
        // The kept one would otherwise go on naming the player of a scene that is gone.
        instance->Player = Player;
        Owner().Destroy();
    }
}

}  // namespace SurvivalSample
