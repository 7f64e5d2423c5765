/*
 * Waits for the start of a level and then recolours the mesh from the list.
 */
#include "samples/turning/BackgroundColor.h"

#include "engine/render/MeshView.h"
#include "samples/turning/LevelManager.h"

namespace TurningSample {

void BackgroundColor::OnStart() {
    GUIEventDispatcher::Instance().RegisterEvent(GUIEventID::StartLevel,
                                                 EventHandler::Of<&BackgroundColor::ChangeColor>(*this));
}

void BackgroundColor::ChangeColor(const EventParam&) {
    if (colorCache.empty()) return;
    const int level = LevelManager::Instance().playerData.levelIndex;
    // Level 1 takes the first colour. With three colours, level 4 gives index 3, which wraps round
    // to 0.
    Owner().Get<MeshView>()->material.color = colorCache[WrapIndex(level - 1, Count(colorCache))];
}

}  // namespace TurningSample
