#pragma once

#include <string>

namespace Tarvo::RandomNames {

/// The next of a hundred first names, going round from a random start. The first call of the process reseeds the
/// rules' generator from the clock.
std::string GetName();

}  // namespace Tarvo::RandomNames
