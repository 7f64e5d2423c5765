#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/WorldLabel.h"
#include "games/pullups/RandomCloth.h"

namespace PullupsGame {

/// The matchmaking screen: names a rival, shows it, and goes on to the duel.
class LoadingUI final : public Component {
public:
    static constexpr int kDuelScene = 1;

    Ref<Label> textLoading;
    Ref<WorldLabel> textName;
    Ref<Object> opponent;                       ///< Optional, and inactive.
    Ref<PullupsGame::RandomCloth> RandomCloth;  ///< Optional.
    float dura = 1;                             ///< Seconds from dot to dot.
    int maxCount = 4;                           ///< One more than the most dots.
    float showDelay = 1.5f;                     ///< Seconds before the rival shows, and again before the duel.

    void OnStart() override;
    void OnFrame() override;

private:
    Routine StartCO() const;

    float timer_ = 1;
    int count_ = 1;
};

}  // namespace PullupsGame
