#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace CrusherGame {

using namespace Tarvo;

/// A structure as seen from the front, one character a cell. Capitals are laid as bricks two cells long, small letters
/// as single blocks, `<` and `>` as slopes, and `.` is air.
struct Blueprint {
    std::string name;
    std::map<char, Color> colors;
    std::vector<std::string> rows;  ///< From the ground up.
};

std::vector<Blueprint> LoadBlueprints();

/// Lays the pieces, two deep, with the middle of their foot on the layout's origin.
void BuildStructure(Object& layout, const Blueprint& blueprint);

}  // namespace CrusherGame
