/*
 * Reads the match layouts from JSON and turns kind names into MatchType values, rejecting data
 * that the table could not show.
 */
#include "games/match/scene/Layouts.h"

#include "engine/storage/Assets.h"
#include "games/match/scene/Kinds.h"

namespace MatchGame {
namespace {

MatchType ReadKind(const Json& name) {
    const std::optional<MatchType> kind = KindNamed(name.Text());
    // Reject must not return here, since the empty optional would be read on the next line.
    if (!kind) name.Reject("there is no such kind");
    return *kind;
}

std::vector<MatchType> ReadKinds(const Json& names) {
    if (names.Size() < 1 || names.Size() > Layout::kMostKinds) names.Reject("the table holds one to six");
    std::vector<MatchType> kinds;
    for (const Json& name : names.Items()) kinds.push_back(ReadKind(name));
    return kinds;
}

}  // namespace

Layout ReadLayout(const Json& json) {
    Layout layout{json["name"].Text(), json["mat"].Color(), ReadKinds(json["containers"]), ReadKinds(json["objects"]),
                  ReadKind(json["showpiece"])};
    // A permutation also has equal length and equal repeats, which lets AddLayout walk both lists
    // with one index.
    if (!std::ranges::is_permutation(layout.containers, layout.objects))
        json.Reject("each container needs one object of its kind");
    return layout;
}

std::vector<Layout> LoadLayouts() {
    return Assets::LoadList("match/layouts.json", ReadLayout);
}

}  // namespace MatchGame
