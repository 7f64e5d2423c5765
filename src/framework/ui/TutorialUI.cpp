/*
 * Shows a hint, either free text without the hand or a stock entry that can also set off a
 * gesture, and switches the game to its playing phase on request.
 */
#include "framework/ui/TutorialUI.h"

#include "framework/GameManager.h"

namespace Tarvo {
namespace {

struct StockHint {
    std::string_view text;
    std::string_view gesture;  ///< Empty leaves the hand doing what it did.
    bool showsHand = true;
};

// Callers pick an entry by its position, 0 to 8, so inserting or reordering entries changes what
// they show.
constexpr StockHint kStockHints[] = {
    {"Swipe Up", "up"},      {"Swipe Right", "right"}, {"Swipe Down", "down"}, {"Hold to slow down", "tap"},
    {"Swipe Left", "left"},  {"Swipe Left or Right"},  {"Drag to start"},      {"Ball is missing", "", false},
    {"SWIPE TO ROLL", "up"},
};

}  // namespace

void TutorialUI::ClickStart() {
    GameManager::ChangePhase(GamePhase::GAME);
}

void TutorialUI::ShowTutorial(std::string_view text) const {
    hand->Owner().SetActive(false);
    hint->SetText(text);
}

void TutorialUI::ShowTutorial(int index) const {
    // Any other index gives an empty text and no gesture. A negative one hides the hand as well.
    const StockHint stock = index >= 0 && index < Count(kStockHints) ? kStockHints[index] : StockHint{};
    hint->SetText(stock.text);
    hand->Owner().SetActive(index >= 0 && stock.showsHand);
    if (!stock.gesture.empty()) hand->SetTrigger(stock.gesture);
}

}  // namespace Tarvo
