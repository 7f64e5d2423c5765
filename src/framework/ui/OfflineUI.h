#pragma once

#include "engine/ui/Label.h"
#include "framework/Singleton.h"

namespace Tarvo {

/// Offers the coins earned since the last claim, in the first scene of the process only.
class OfflineUI final : public Singleton<OfflineUI> {
public:
    Ref<Label> textRewards;

    void ClaimOfflineEarnins(float times) const;

    void OnStart() override;
};

}  // namespace Tarvo
