#pragma once

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"

namespace Tarvo {

/// A Drawable that moves on by itself, once a frame, after everything else has taken its place.
class Effect : public Drawable {
public:
    void OnEnable() override;

protected:
    Effect() = default;
    Effect(const Effect& original) : Drawable(original) {}

    /// Only while live.
    virtual void Advance() = 0;

    /// Not the generator of the rules, so that effects never change how a game plays.
    static Generator& Chance();

private:
    friend class EffectSystem;

    bool listed_ = false;
};

/// White, solid in the middle and fading to nothing at its rim.
const TexturePtr& SoftDot();

}  // namespace Tarvo
