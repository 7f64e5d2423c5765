#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Engine.h"

namespace Tarvo {

/// A game or a sample. Play begins in the first of its scenes.
struct CatalogEntry {
    std::string name;
    std::vector<SceneBuilder> scenes;
};

const std::vector<CatalogEntry>& Catalog();

/// An unknown name is an Error.
const CatalogEntry& FindEntry(std::string_view name);

}  // namespace Tarvo
