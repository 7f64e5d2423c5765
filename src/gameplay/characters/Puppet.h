#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// A character's ragdoll as rules see it, whatever its skeleton.
class Puppet : public Component {
public:
    enum class State {
        Alive,   ///< The animator poses it.
        Dead,    ///< It falls limp.
        Frozen,  ///< It stays as it lies.
    };

    virtual void SetState(State state) = 0;
};

}  // namespace Tarvo
