/*
 * Keeps one manager reachable through a shared registry: Instance looks there, then in the scene,
 * and creates one last, while OnCreate registers the first to appear.
 */
#include "samples/turning/LevelManager.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "samples/turning/PatternShape.h"

namespace TurningSample {
namespace {

struct Registry {
    Ref<LevelManager> instance;
};

}  // namespace

LevelManager& LevelManager::Instance() {
    Ref<LevelManager>& instance = Service<Registry>().instance;
    if (!instance) instance = Scene::Find<LevelManager>();
    if (!instance) instance = Scene::Add("LevelManager").Add<LevelManager>();
    return *instance;
}

void LevelManager::OnCreate() {
    Ref<LevelManager>& instance = Service<Registry>().instance;
    if (instance && instance.Get() != this) {
        Owner().Destroy();
    } else {
        instance = this;
    }
}

void LevelManager::Load(bool forceLoading) {
    if (!needToReload && !forceLoading) return;
    needToReload = false;

    const std::filesystem::path& folder = DataFolder::Path();
    PlayerData::FilePath() = folder.empty() ? folder : folder / "player_data.txt";
    // PlayerData::Load keeps the present values when it finds no valid record, so without this
    // reset those of an earlier load would survive.
    playerData = {};
    playerData.Load();
    // With a maximum of 10, a stored 10 is kept and 11 becomes 1.
    if (playerData.levelIndex > maxLevelIndex) playerData.levelIndex = 1;
    PatternShape::Current() = PatternShape::Load(fmt::format("Patterns/{}", playerData.levelIndex));
}

}  // namespace TurningSample
