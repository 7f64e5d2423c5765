/*
 * Has World2D rebuild the owner whenever the body turns on or off.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/physics2d/World2D.h"

namespace Tarvo {

void Body2D::OnEnable() {
    Service<Detail::World2D>().Rebuild(Owner());
}

void Body2D::OnDisable() {
    Service<Detail::World2D>().Rebuild(Owner());
}

}  // namespace Tarvo
