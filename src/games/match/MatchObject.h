#pragma once

#include "engine/scene/Object.h"
#include "games/match/MatchType.h"

namespace Tarvo {

/// Something to drag. It is judged as soon as it is carried close to a container, without waiting to be let go.
class MatchObject final : public Component {
public:
    /// The pool template that a wrong drop sets off.
    static constexpr int kWrongEffect = 2;

    float matchDistance = 0.5f;  ///< Between its origin and the container's.
    float dura = 1;              ///< Seconds of sinking in.
    MatchType matchType = MatchType::cube;
    bool isFixed = false;   ///< A container has taken it.
    bool showModel = true;  ///< The manager shows it off afterwards.

    /// Counts it as matched, in the container that is its parent.
    void Match() { StartRoutine(MatchCO()); }

    void OnTriggerStay(Collider& other) override;

private:
    void Reject() const;
    Routine MatchCO();
};

}  // namespace Tarvo
