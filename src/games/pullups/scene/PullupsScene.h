#pragma once

namespace PullupsGame {

void BuildMatchmakingScene();
/// The duel, timed by the cross-button target.
void BuildScene();
/// The duel, timed by the needle.
void BuildNeedleScene();

}  // namespace PullupsGame
