#pragma once

namespace GiantGame {

void BuildScene();

}  // namespace GiantGame
