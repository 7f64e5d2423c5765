/*
 * Loads the colour and decal tables from JSON lists, a row at a time through ReadColor or
 * ReadDecal. Both share the templates for lookup by name and by index, so they treat a missing
 * entry alike.
 */
#include "samples/turning/Tables.h"

#include "engine/core/Error.h"
#include "engine/storage/Assets.h"
#include "engine/ui/Emoji.h"

namespace TurningSample {
namespace {

template <class Info>
const Info* Named(const std::vector<Info>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Info::name);
    // The pointer leads into the list itself and is good for as long as the list is neither
    // changed nor destroyed.
    return found == list.end() ? nullptr : &*found;
}

template <class Info>
const Info& At(const std::vector<Info>& list, int index) {
    // A vector's own operator[] checks nothing, so the range is tested here.
    if (index < 0 || index >= Count(list)) Fail("no entry {} in a table of {}", index, Count(list));
    return list[index];
}

ColorInfo ReadColor(const Json& row) {
    return {row["name"].Text(), row["color"].Color()};
}

DecalInfo ReadDecal(const Json& row) {
    DecalInfo decal{row["name"].Text(), EmojiTexture(row["emoji"].Text())};
    // Catches a bad row while loading, rather than when the sticker is used.
    if (!decal.texture) row.Reject("the font has no such emoji");
    return decal;
}

}  // namespace

ColorTable ColorTable::Load() {
    return {Assets::LoadList("turning/ColorTable.json", ReadColor)};
}

const ColorInfo* ColorTable::FindColorWithName(std::string_view name) const {
    return Named(colorInfoList, name);
}

const ColorInfo& ColorTable::GetColorInfo(int idx) const {
    return At(colorInfoList, idx);
}

DecalTable DecalTable::Load() {
    return {Assets::LoadList("turning/DecalTable.json", ReadDecal)};
}

const DecalInfo* DecalTable::FindDecalWithName(std::string_view name) const {
    return Named(decalInfoList, name);
}

const DecalInfo& DecalTable::GetDecalInfo(int idx) const {
    return At(decalInfoList, idx);
}

}  // namespace TurningSample
