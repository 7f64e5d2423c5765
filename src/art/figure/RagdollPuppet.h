#pragma once

#include "art/figure/Ragdoll.h"
#include "gameplay/characters/Puppet.h"

namespace Tarvo::Art {

/// Lets rules, which know no art, switch the Ragdoll on the same object.
class RagdollPuppet final : public Puppet {
public:
    void SetState(State state) override {
        Ragdoll& ragdoll = *Owner().Get<Ragdoll>();
        switch (state) {
            case State::Alive: ragdoll.Recover(); break;
            case State::Dead: ragdoll.GoLimp(); break;
            case State::Frozen: ragdoll.Freeze(); break;
        }
    }
};

}  // namespace Tarvo::Art
