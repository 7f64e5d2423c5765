/*
 * Ties the names a player can type to the functions that build the scenes behind them. The table
 * is one vector, built on the first call of Catalog(), and both the printed list and the lookup
 * read it, so a listed name can also be found. FindEntry searches it from the front and returns a
 * reference into it. The scene builders are stored here as values and are not called.
 */
#include "app/Catalog.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "games/animals/scene/AnimalsScene.h"
#include "games/coaster/scene/CoasterScene.h"
#include "games/crusher/scene/CrusherScene.h"
#include "games/digger/scene/DiggerScene.h"
#include "games/draw/scene/DrawScene.h"
#include "games/dunk/scene/DunkScene.h"
#include "games/giant/scene/GiantScene.h"
#include "games/grovnik/scene/GrovnikScene.h"
#include "games/hero/scene/HeroScene.h"
#include "games/jelvo/scene/JelvoScene.h"
#include "games/marquee/scene/MarqueeScene.h"
#include "games/match/scene/MatchScene.h"
#include "games/pancake/scene/PancakeScene.h"
#include "games/pingpong/scene/PingpongScene.h"
#include "games/plant/scene/PlantScene.h"
#include "games/pullups/scene/PullupsScene.h"
#include "games/roulette/scene/RouletteScene.h"
#include "games/shield/scene/ShieldScene.h"
#include "games/slice/scene/SliceScene.h"
#include "games/snake/scene/SnakeScene.h"
#include "games/vantile/scene/VantileScene.h"
#include "samples/ball-launcher/scene/BallLauncherScene.h"
#include "samples/cutting/scene/CuttingScene.h"
#include "samples/fruit-blade/scene/FruitBladeScene.h"
#include "samples/loot-chest/scene/LootChestScene.h"
#include "samples/props/scene/PropsScene.h"
#include "samples/soft-bodies/scene/SoftBodiesScene.h"
#include "samples/surface-walker/scene/SurfaceWalkerScene.h"
#include "samples/survival/scene/SurvivalScene.h"
#include "samples/turning/scene/TurningScene.h"
#include "samples/walkers/scene/WalkersScene.h"

namespace Tarvo {

// A function-local static is built once, on the first call, and lives until the program exits, so
// references to its entries stay valid after this returns. Names are printed in the order of the
// rows. A row's builders stand in playing order: "pullups" gives the matchmaking scene before the
// game itself, and "pullups-needle" shares that first scene and differs in the second. A new row
// needs a name of its own, because the search stops at the first match.
const std::vector<CatalogEntry>& Catalog() {
    // clang-format off
    static const std::vector<CatalogEntry> entries{
        {"jelvo", {JelvoGame::BuildScene}},
        {"hero", {HeroGame::BuildScene}},
        {"roulette", {RouletteGame::BuildScene}},
        {"snake", {SnakeGame::BuildScene}},
        {"vantile", {VantileGame::BuildScene}},
        {"shield", {ShieldGame::BuildScene}},
        {"giant", {GiantGame::BuildScene}},
        {"grovnik", {GrovnikGame::BuildScene}},
        {"digger", {DiggerGame::BuildScene}},
        {"pullups", {PullupsGame::BuildMatchmakingScene, PullupsGame::BuildScene}},
        {"plant", {PlantGame::BuildScene}},
        {"pingpong", {PingpongGame::BuildScene}},
        {"coaster", {CoasterGame::BuildScene}},
        {"crusher", {CrusherGame::BuildScene}},
        {"marquee", {MarqueeGame::BuildScene}},
        {"draw", {DrawShooterGame::BuildScene}},
        {"pancake", {PancakeGame::BuildScene}},
        {"match", {MatchGame::BuildScene}},
        {"dunk", {DunkGame::BuildScene}},
        {"slice", {SliceGame::BuildScene}},
        {"animals", {AnimalsGame::BuildScene}},
        {"pullups-needle", {PullupsGame::BuildMatchmakingScene, PullupsGame::BuildNeedleScene}},
        {"magnetic-snake", {SnakeGame::BuildMagneticScene}},
        {"toy-spring", {SnakeGame::BuildSpringScene}},
        {"turning", {TurningSample::BuildScene}},
        {"survival", {SurvivalSample::BuildScene}},
        {"loot-chest", {LootChestSample::BuildScene}},
        {"surface-walker", {SurfaceWalkerSample::BuildScene}},
        {"soft-bodies", {SoftBodiesSample::BuildScene}},
        {"ball-launcher", {ThreePoint::BuildScene}},
        {"cutting", {CuttingSample::BuildScene}},
        {"fruit-blade", {FruitBladeSample::BuildScene}},
        {"walkers", {WalkersSample::BuildScene}},
        {"props", {PropsSample::BuildScene}},
    };
    // clang-format on
    return entries;
}

// The match is exact, case included, so "hero" is found and "Hero" is not.
const CatalogEntry& FindEntry(std::string_view name) {
    // The projection compares the name member of each entry with the text, so no temporary entry
    // is needed.
    const auto entry = std::ranges::find(Catalog(), name, &CatalogEntry::name);
    // The return below relies on Fail not coming back, since end() refers to no entry.
    if (entry == Catalog().end()) Fail("there is no game named \"{}\"; `tarvo --list` prints the names", name);
    return *entry;
}

}  // namespace Tarvo
