#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace TurningSample {

using namespace Tarvo;

/// Counts up to the accuracy of a finished piece, and to the money that it earns.
class EvaluatingPanel final : public Component {
public:
    static constexpr float kFillPerSecond = 0.3f;
    static constexpr float kFullReward = 500;

    Ref<Image> accuracyBarImage;
    Ref<Label> accuracyText, rewardMoneyText;

    /// 1 is 100 %. With 0 or less the panel stays as it is.
    void StartEvaluating(float accuracy) { StartRoutine(ScheduleAccuracyBarImageFillAmout(accuracy)); }

private:
    Routine ScheduleAccuracyBarImageFillAmout(float accuracy);
};

}  // namespace TurningSample
