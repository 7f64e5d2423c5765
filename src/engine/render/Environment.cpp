/*
 * Holds the one environment that all callers of Current share and change, and puts it back to its
 * defaults when a scene unloads.
 */
#include "engine/render/Environment.h"

#include "engine/core/Service.h"

namespace Tarvo {
namespace {

struct SceneEnvironment final : System {
    void Run(Stage stage) override {
        if (stage == Stage::SceneUnloaded) environment = {};
    }

    Environment environment;
};

}  // namespace

Environment& Environment::Current() {
    return Service<SceneEnvironment>().environment;
}

}  // namespace Tarvo
