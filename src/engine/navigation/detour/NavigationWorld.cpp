/*
 * Keeps the mesh, the crowd built on it and the listed agents in step. Bake() finds or makes a
 * mesh and hands it to Use(), which swaps mesh and crowd together. Run() drops both on a scene
 * unload and otherwise moves the agents in the navigation stage.
 */
#include "engine/navigation/detour/NavigationWorld.h"

#include "engine/core/Time.h"
#include "engine/navigation/detour/Baking.h"

namespace Tarvo::Detail {
namespace {

constexpr int kKeptBakes = 4;

}  // namespace

void NavigationWorld::Bake(const MeshData& solids, const Navigation::BakeOptions& options) {
    std::vector<Vec3> corners;
    // Written out per index, the key compares positions in triangle order, however the vertices
    // are shared.
    for (const std::uint32_t index : solids.indices) corners.push_back(solids.vertices[index].position);

    const auto known = std::ranges::find_if(
        recent_, [&](const Baked& baked) { return baked.options == options && baked.corners == corners; });
    if (known != recent_.end()) {
        recent_.splice(recent_.begin(), recent_, known);
    } else {
        // A null result is remembered too, so a scene with nowhere to stand is not baked twice.
        recent_.push_front({std::move(corners), options, BakeWalkMesh(solids, options)});
        if (Count(recent_) > kKeptBakes) recent_.pop_back();
    }
    Use(recent_.front().mesh);
}

void NavigationWorld::Use(WalkMeshPtr mesh) {
    mesh_ = std::move(mesh);
    crowd_.reset();
    if (mesh_) crowd_.emplace(mesh_);
}

void NavigationWorld::Run(Stage stage) {
    if (stage == Stage::SceneUnloaded) Use(nullptr);
    if (stage != Stage::Navigation) return;
    DropIdleAgents();
    // Agents divide by the time step, so a frame without one must not reach them.
    if (Time::Delta() > 0) MoveAgents(Time::Delta());
}

void NavigationWorld::DropIdleAgents() {
    std::erase_if(agents_, [](const Ref<NavigationAgent>& agent) {
        // Clearing the mark lets OnEnable() list the agent again later.
        if (agent) agent->listing_.listed = agent->IsLive();
        return !agent || !agent->IsLive();
    });
}

void NavigationWorld::MoveAgents(float seconds) {
    striders_.clear();
    strides_.clear();
    for (const Ref<NavigationAgent>& agent : agents_) {
        if (const auto stride = agent->BeginStride(seconds)) {
            striders_.push_back(agent.Get());
            strides_.push_back(*stride);
        }
    }
    // Every agent has begun before any ends, so all are resolved from the same moment.
    if (crowd_) crowd_->Advance(strides_, seconds);
    for (int i = 0; i < Count(strides_); ++i) striders_[i]->EndStride(strides_[i], seconds);
}

}  // namespace Tarvo::Detail
