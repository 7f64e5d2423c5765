// A hundred animated figures, all in view: the frame and its draw list.
#include <benchmark/benchmark.h>

#include "art/figure/Figure.h"
#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace Tarvo {
namespace {

void Crowd(benchmark::State& state) {
    Engine engine;
    Camera::Main().Owner().SetPosition({5, 20, -15}).LookAt({5, 0, 5});
    for (int i = 0; i < 100; ++i) {
        // Ten rows of ten, one unit apart: runner 37 stands at (7, 0, 3).
        Object& spot = Scene::Add("Runner", Vec3(i % 10, 0, i / 10));
        Animator& animator = Art::AddFigure(spot, Art::OutfitOf(i % 4).ForCrowd()).Anim();
        animator.SetBool("Run", true);
        // Staggered starts, from 0 to 0.99, keep the figures from sharing one pose.
        animator.Play("Run", static_cast<float>(i) / 100);
    }
    DrawList list;
    // Made once as a std::function, so that the timed loop need not convert the lambda for each
    // frame.
    const std::function<void()> draw = [&] { BuildDrawList(list); };
    for ([[maybe_unused]] auto frame : state) engine.RunFrame(1.0f / 60, draw);
}

BENCHMARK(Crowd)->Name("figures/100")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Tarvo
