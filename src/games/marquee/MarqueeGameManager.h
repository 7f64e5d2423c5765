#pragma once

#include "framework/ShowcaseGame.h"

namespace Tarvo {

/// A zoetrope puzzle, which MarqueePlane sets up and judges. `levelHolder` is the puzzle's stage, which goes when the
/// zoetrope plays; camera 1 shows that.
class MarqueeGameManager final : public Singleton<MarqueeGameManager, ShowcaseGame> {
public:
    /// At least `hp` of them, all children of one bar. Level 1 is played without.
    std::vector<Ref<Object>> hearts;
    int hp = 4;

    MarqueeGameManager() : Singleton({.frameRate = 30}) {}

    void OnCreate() override;

private:
    Routine GameEndCO() override;
    void ShowHearts(bool shown) const;
};

}  // namespace Tarvo
