#pragma once

#include <list>

#include "engine/core/Service.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/detour/Crowd.h"

namespace Tarvo::Detail {

/// Holds the scene's mesh and the recent bakes, and moves the agents.
class NavigationWorld final : public System {
public:
    const WalkMeshPtr& Mesh() const { return mesh_; }
    void Bake(const MeshData& solids, const Navigation::BakeOptions& options);
    void Use(WalkMeshPtr mesh);

    /// The agent is dropped again once it is found not to be live.
    void Add(NavigationAgent& agent) { agents_.emplace_back(agent); }

    void Run(Stage stage) override;

private:
    struct Baked {
        std::vector<Vec3> corners;
        Navigation::BakeOptions options;
        WalkMeshPtr mesh;
    };

    void DropIdleAgents();
    void MoveAgents(float seconds);

    std::list<Baked> recent_;  ///< Last used first.
    WalkMeshPtr mesh_;
    std::optional<Crowd> crowd_;
    std::vector<Ref<NavigationAgent>> agents_;
    std::vector<NavigationAgent*> striders_;
    std::vector<Stride> strides_;
};

}  // namespace Tarvo::Detail
