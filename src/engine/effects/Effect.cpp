/*
 * Advances the live effects once per frame from a single list. Enabling an effect enlists it, and
 * the Effects stage advances the list and then drops what is destroyed or no longer live. The flag
 * listed_ must agree with the list, or an effect would run twice or not at all.
 */
#include "engine/effects/Effect.h"

#include <utility>

#include "engine/core/Service.h"
#include "engine/shapes/BitmapPainter.h"

namespace Tarvo {

class EffectSystem final : public System {
public:
    void Enlist(Effect& effect) {
        if (!std::exchange(effect.listed_, true)) effects_.emplace_back(effect);
    }

    void Run(Stage stage) override {
        if (stage != Stage::Effects) return;
        // By index: an effect that deactivates its object runs callbacks, which may start others.
        for (std::size_t i = 0; i < effects_.size(); ++i) {
            if (Effect* effect = effects_[i].Get(); effect && effect->IsLive()) effect->Advance();
        }
        // Dropped only after the loop, so its indices hold. Clearing the flag lets OnEnable enlist
        // the effect again.
        std::erase_if(effects_, [](const Ref<Effect>& effect) {
            if (effect) effect->listed_ = effect->IsLive();
            return !effect || !effect->listed_;
        });
    }

    Generator chance;

private:
    std::vector<Ref<Effect>> effects_;
};

void Effect::OnEnable() {
    Drawable::OnEnable();
    Service<EffectSystem>().Enlist(*this);
}

Generator& Effect::Chance() {
    return Service<EffectSystem>().chance;
}

const TexturePtr& SoftDot() {
    static const TexturePtr dot =
        BitmapPainter(64, 64).SoftDot({32, 32}, 32, kWhite).SoftDot({32, 32}, 26, kWhite).Build();
    return dot;
}

}  // namespace Tarvo
