#pragma once

#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "framework/ui/LeaderBoardUI.h"

namespace Tarvo {

/// The result screen. It pays the reward and reloads the scene, for the next level or for another try.
class GameComplete final : public Singleton<GameComplete> {
public:
    Ref<Label> _score, _best;  ///< Optional.
    Ref<Label> _rewardText;
    Ref<Object> _coinsAnimation;  ///< Optional; without it the HUD's coins fly.
    Ref<Object> winPanel, losePanel;
    Ref<LeaderBoardUI> leaderBoardUI;  ///< Optional.
    int coin = 0;                      ///< What continue will pay.

    /// The reward for a needle that stands this many degrees off centre.
    static int RewardAt(float angle);

    void Show();
    void Hide() const { Owner().SetActive(false); }
    /// Acts once per scene.
    void ContinueClick();

    void OnFrame() override;

private:
    void Offer(float reward);
    Routine ContinueCO() const;

    bool isContinueClicked_ = false;
};

/// One band of the needle's gauge, on either side of the centre.
struct RewardBand {
    float upToDegrees;
    int coins;
};
inline constexpr RewardBand kRewardBands[] = {{5, 60}, {8, 50}, {32, 40}, {46, 30}, {kInfinity, 20}};

}  // namespace Tarvo
