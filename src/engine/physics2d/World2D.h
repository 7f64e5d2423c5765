#pragma once

#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics2d/Actor2D.h"
#include "engine/physics2d/Touches2D.h"

namespace Tarvo::Detail {

/// Keeps the solver in step with the scene's 2D bodies and colliders.
class World2D final : public System {
public:
    World2D();
    ~World2D() override;

    /// Has the object's actor made anew, or dropped, before the next step.
    void Rebuild(Object& object);

    void Run(Stage stage) override;

private:
    void Reset();
    void RenewActors();
    void Step();

    std::unique_ptr<b2World> solver_;
    std::vector<std::unique_ptr<Actor2D>> actors_;  ///< After `solver_`, which must outlive them.
    std::vector<Ref<Object>> changed_;
    Touches2D touches_;
};

}  // namespace Tarvo::Detail
