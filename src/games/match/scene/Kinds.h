#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Mesh.h"
#include "games/match/MatchType.h"

namespace MatchGame {
using namespace Tarvo;

struct KindLook {
    MeshPtr toy;
    MeshPtr silhouette;  ///< White, and flat at z = 0.
};

/// Made when first asked for.
const KindLook& LookOf(MatchType kind);

std::string_view NameOf(MatchType kind);
std::optional<MatchType> KindNamed(std::string_view name);

}  // namespace MatchGame
