#include "app/Catalog.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "games/hero/scene/HeroScene.h"
#include "games/pancake/scene/PancakeScene.h"
#include "games/vantile/scene/VantileScene.h"

namespace Tarvo {

const std::vector<CatalogEntry>& Catalog() {
    static const std::vector<CatalogEntry> entries{
        {"hero", {HeroGame::BuildScene}},
        {"vantile", {VantileGame::BuildScene}},
        {"pancake", {PancakeGame::BuildScene}},
    };
    return entries;
}

const CatalogEntry& FindEntry(std::string_view name) {
    const auto entry = std::ranges::find(Catalog(), name, &CatalogEntry::name);
    if (entry == Catalog().end()) Fail("there is no game named \"{}\"; `tarvo --list` prints the names", name);
    return *entry;
}

}  // namespace Tarvo
