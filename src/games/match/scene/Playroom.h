#pragma once

namespace MatchGame {

/// The floor round the mat, with toys left lying about.
void AddPlayroom();

}  // namespace MatchGame
