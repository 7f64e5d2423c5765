#include "games/coaster/LevelGenerator.h"

#include "engine/core/Random.h"

namespace CoasterGame {

void LevelGenerator::Generate() {
    if (!spindra || !prefab || !holder) return;
    DestroyObjects();
    spacing = std::max(minSpacing, spacing);

    const VertexPath& path = spindra->path();
    for (int i = 0; start + spacing * static_cast<float>(i) < path.length(); ++i) {
        const float distance = start + spacing * static_cast<float>(i);
        Object& copy = prefab->SpawnAt(path.GetPointAtDistance(distance), path.GetRotationAtDistance(distance), holder);
        copy.TurnAboutSelf({0, 0, Random().Int(0, 360)});
    }
}

void LevelGenerator::DestroyObjects() const {
    // Destruction waits for the end of the frame, so they are taken out of the holder and of play first.
    while (holder->ChildCount() > 0) {
        Object& copy = *holder->Children().back();
        copy.SetActive(false);
        copy.SetParent(nullptr);
        copy.Destroy();
    }
}

}  // namespace CoasterGame
