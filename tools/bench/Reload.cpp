#include <benchmark/benchmark.h>

#include "playtest/Session.h"

namespace Tarvo {
namespace {

/// The frame that loads the scene again, and the next, in which everything starts.
void Reload(benchmark::State& state, const CatalogEntry& entry) {
    Playtest::Session game(entry);
    game.Step();
    for ([[maybe_unused]] auto iteration : state) {
        Scene::Reload();
        game.Step(2);
    }
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const CatalogEntry& entry : Catalog()) {
        benchmark::RegisterBenchmark(("reload/" + entry.name).c_str(), Reload, entry)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
    }
    return true;
}();

}  // namespace
}  // namespace Tarvo
