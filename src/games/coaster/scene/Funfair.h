#pragma once

namespace CoasterGame {

/// The grounds beneath the tracks, round the origin: a big wheel, tents, trees and balloons.
void AddFunfair();

}  // namespace CoasterGame
