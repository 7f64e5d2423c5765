#pragma once

#include "art/panels/Layout.h"
#include "framework/ui/GameComplete.h"
#include "framework/ui/InGameUI.h"
#include "framework/ui/PowerBar.h"
#include "framework/ui/TutorialUI.h"

namespace Tarvo::Art {

struct PanelOptions {
    std::string_view title;
    std::string_view hint;             ///< What to do, in one line.
    std::string_view gesture = "tap";  ///< See GestureHand.
    Vec2 handAt{0.5f, 0.3f};           ///< Shares of the screen, from its lower left.
    bool startButton = false;          ///< In place of "Tap to start".
    bool showsScore = true;            ///< Off for a game that keeps none, where it would only ever read 0.
    bool progressBar = false;
    bool upgradeShop = false;
    bool leaderboard = false;
};

struct Panels {
    /// For the game's own widgets: above the HUD, beneath the start overlay, and gone while the result shows.
    Object& own;
    /// Holds every panel. What is added to it is drawn over them all.
    Object& canvas;
    InGameUI& hud;
    TutorialUI& tutorial;
    GameComplete& result;
    PowerBar& needle;
};

/// The whole interface of a game: HUD, start overlay, result screen, offline popup, and what the options ask for.
Panels AddPanels(const PanelOptions& options);

/// An empty object in the middle of the screen, for a scene that wants only some of the panels, or none.
Object& AddCanvas();

// The panels one by one, in the order in which they are drawn.

InGameUI& AddHud(Object& canvas, const PanelOptions& options);
TutorialUI& AddStartOverlay(Object& canvas, const PanelOptions& options);
GameComplete& AddResultScreen(Object& canvas, const PanelOptions& options);
PowerBar& AddRewardNeedle(Object& canvas);
LeaderBoardUI& AddLeaderboard(Object& canvas);
void AddOfflinePopup(Object& canvas);

}  // namespace Tarvo::Art
