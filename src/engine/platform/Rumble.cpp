/*
 * Opens the first haptic device that can rumble and returns a function that plays a pulse of fixed
 * strength and length for a given kind. The function shares ownership of the device, so the device
 * and SDL's haptic subsystem are shut down along with its last copy.
 */
#include "engine/platform/Rumble.h"

#include <SDL.h>

#include <memory>

namespace Tarvo {
namespace {

struct Buzz {
    float strength;  ///< 0 to 1.
    Uint32 milliseconds;
};

Buzz BuzzFor(Haptic kind) {
    switch (kind) {
        case Haptic::Selection: return {0.2f, 15};
        case Haptic::LightImpact: return {0.35f, 25};
        case Haptic::MediumImpact: return {0.6f, 40};
        case Haptic::HeavyImpact: return {1, 80};
        case Haptic::Success: return {0.5f, 140};
        case Haptic::Failure: return {0.9f, 260};
    }
    return {};
}

void Close(SDL_Haptic* device) {
    SDL_HapticClose(device);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

}  // namespace

Haptics::Sink OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return {};
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (!device) continue;
        if (SDL_HapticRumbleInit(device) == 0) {
            return [owned = std::shared_ptr<SDL_Haptic>(device, Close)](Haptic kind) {
                const Buzz buzz = BuzzFor(kind);
                SDL_HapticRumblePlay(owned.get(), buzz.strength, buzz.milliseconds);
            };
        }
        // Close is not used here, since it would also shut down the subsystem that the remaining
        // devices need.
        SDL_HapticClose(device);
    }
    // No function was returned to own the subsystem, so it is ended here.
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return {};
}

}  // namespace Tarvo
