#pragma once

#include <memory>
#include <type_traits>

namespace Tarvo {

/// The points in a frame at which engine modules do their work, in the order in which they come.
enum class Stage {
    FrameBegin,
    StepBegin,  ///< Once per physics step, before the components' OnPhysicsStep.
    Simulate,   ///< Once per physics step, after them.
    Interface,
    Tweens,
    Navigation,
    Animation,
    Cameras,
    Effects,
    SceneUnloaded,  ///< Between two scenes: per-scene settings go back to their defaults.
};

/// A service that takes part in the frame.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Run(Stage stage) = 0;
};

namespace Detail {
template <class T>
inline T* service = nullptr;

void RegisterService(System* system, void (*destroy)());
void RunSystems(Stage stage);
void DestroyServices();
}  // namespace Detail

/// The one T of this run: made on first use, kept across scene loads, destroyed with the Engine (last made, first
/// destroyed). All state that outlives a scene is held this way, so a new Engine is as good as a new process.
template <class T>
T& Service() {
    if (!Detail::service<T>) [[unlikely]] {
        Detail::service<T> = new T();
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, T>) system = Detail::service<T>;
        Detail::RegisterService(system, [] {
            delete Detail::service<T>;
            Detail::service<T> = nullptr;
        });
    }
    return *Detail::service<T>;
}

}  // namespace Tarvo
