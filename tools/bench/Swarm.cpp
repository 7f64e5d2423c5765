// 5000 things that circle: what objects and components add to a loop over an array.
#include <benchmark/benchmark.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo {
namespace {

constexpr int kCount = 5000;
constexpr float kFrame = 1.0f / 60;

Vec3 OnCircle(float angle) {
    return Vec3(std::cos(angle), 0, std::sin(angle)) * 10.0f;
}

struct Circling : Component {
    explicit Circling(float start) : phase(start) {}
    // The angle grows by one radian a second from the object's own phase.
    void OnFrame() override { Owner().SetLocalPosition(OnCircle(phase + Time::Now())); }
    float phase;
};

float PhaseOf(int index) {
    // Spreads the objects evenly over one turn: index 1250 of 5000 starts at a quarter, kPi / 2.
    return 2 * kPi * static_cast<float>(index) / kCount;
}

void SwarmInEngine(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < kCount; ++i) Scene::Add("Mote").Add<Circling>(PhaseOf(i));
    const std::function<void()> draw = [] {
        // Asks for each matrix, as drawing would, so that its cost counts here as it does in the
        // array version.
        for (const Object* object : Scene::Roots()) benchmark::DoNotOptimize(&object->WorldMatrix());
    };
    for ([[maybe_unused]] auto frame : state) engine.RunFrame(kFrame, draw);
}

void SwarmInArray(benchmark::State& state) {
    // Carries rotation and scale although they stay at their defaults, so that PoseMatrix is given
    // a full pose to combine.
    struct Mote {
        float phase = 0;
        Quat rotation = kNoRotation;
        Vec3 scale = kOne;
        Mat4 matrix;
    };
    std::vector<Mote> motes;
    for (int i = 0; i < kCount; ++i) motes.push_back({PhaseOf(i)});
    float now = 0;
    for ([[maybe_unused]] auto frame : state) {
        now += kFrame;
        for (Mote& mote : motes) mote.matrix = PoseMatrix(OnCircle(mote.phase + now), mote.rotation, mote.scale);
        // Together with the clobber, this makes the compiler treat the matrices as read, so it
        // cannot drop the writes.
        benchmark::DoNotOptimize(motes.data());
        benchmark::ClobberMemory();
    }
}

/// Fixed, because the cost of a sine grows with its argument.
constexpr int kFrames = 3000;

BENCHMARK(SwarmInEngine)->Name("swarm/engine")->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(SwarmInArray)->Name("swarm/bare")->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo
