#pragma once

namespace TurningSample {

void BuildScene();

}  // namespace TurningSample
