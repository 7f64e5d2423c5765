#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Object.h"

namespace TurningSample {

using namespace Tarvo;

struct ColorInfo {
    std::string name;
    Color color = kWhite;
};

struct DecalInfo {
    std::string name;
    TexturePtr texture;
};

struct ChiselInfo {
    std::string name;
    TexturePtr buttonTexture;
    Ref<Object> prefab;  ///< With its tip at the origin.
};

/// In both tables a search gives the first entry of exactly that name, or null, and a bad index is an Error.
struct ColorTable {
    static ColorTable Load();

    std::vector<ColorInfo> colorInfoList;

    const ColorInfo* FindColorWithName(std::string_view name) const;
    const ColorInfo& GetColorInfo(int idx) const;
    int Count() const { return Tarvo::Count(colorInfoList); }
};

struct DecalTable {
    static DecalTable Load();

    std::vector<DecalInfo> decalInfoList;

    const DecalInfo* FindDecalWithName(std::string_view name) const;
    const DecalInfo& GetDecalInfo(int idx) const;
    int Count() const { return Tarvo::Count(decalInfoList); }
};

}  // namespace TurningSample
