#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/MiniGame.h"

namespace Tarvo {

/// Swipe to cut fruit; the pieces fall through gates into a blender, and enough juice wins. It cannot be lost.
class SliceGameManager final : public Singleton<SliceGameManager, MiniGame> {
public:
    Ref<AudioSource> audioSource;

    /// The sound of a cut.
    void PlaySound() const { audioSource->Play(); }

private:
    void GenerateLevel() override;
    void GameBegin() override;
    Routine GameEndCO() override;
};

}  // namespace Tarvo
