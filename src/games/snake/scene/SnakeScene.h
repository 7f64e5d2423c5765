#pragma once

namespace SnakeGame {

void BuildScene();

/// The samples: a snake that sticks to a melon, and a toy spring on a play mat.
void BuildMagneticScene();
void BuildSpringScene();

}  // namespace SnakeGame
