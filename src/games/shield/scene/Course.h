#pragma once

#include "games/shield/scene/Garrison.h"
#include "games/shield/scene/Layouts.h"

namespace ShieldGame {

/// Builds a causeway across the moat under `level`, mans it, and puts the castle at its end.
void BuildCourse(Object& level, const Layout& layout, const Garrison& garrison);

}  // namespace ShieldGame
