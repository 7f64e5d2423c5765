#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Tarvo {

/// Builds one scene. A program's scenes are numbered by their place in a list: the build index.
using SceneBuilder = std::function<void()>;

/// One run of the simulation: its objects and every Service. It needs no window. Only one exists at a time.
class Engine {
public:
    /// Longer frames count as this long, so that a hiccup does not throw things through walls.
    static constexpr float kLongestFrame = 0.1f;

    /// Starts with an empty scene. Set the screen's shape, the clock and the data folder before Start.
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Loads the first of these scenes.
    void Start(std::vector<SceneBuilder> scenes);

    /// Runs one frame that took `realSeconds`, calling `draw` at the moment when the scene is ready to be looked at.
    void RunFrame(float realSeconds, const std::function<void()>& draw = {});

private:
    bool justLoaded_ = false;
};

}  // namespace Tarvo
