/*
 * Builds the leaderboard, hidden, as a card with a scrolling list and the player's own row below
 * it. LeaderBoardUI receives the scroll view, the holder for rows, a hidden row to serve as the
 * template and the player's row. The row height it is told and the height of the scrolled content
 * both come from kRowPitch and must agree.
 */
#include "art/motion/PopIn.h"
#include "art/panels/Panels.h"

namespace Tarvo::Art {
namespace {

constexpr Vec2 kRowSize{820, 104};
// Leaves a gap of 16 between rows that are 104 high.
constexpr float kRowPitch = 120;
constexpr int kRowsInView = 6;

std::vector<TexturePtr> Flags() {
    std::vector<TexturePtr> flags;
    for (const char* flag : {"🇦🇷", "🇧🇷", "🇨🇦", "🇩🇪", "🇪🇸", "🇫🇷", "🇮🇳", "🇮🇹", "🇯🇵", "🇰🇪", "🇸🇪", "🇺🇸"}) {
        flags.push_back(EmojiTexture(flag));
    }
    return flags;
}

LeaderBoardItem& AddRow(Object& parent, Vec2 at, Color color, TextStyle style) {
    Object& row = Ui::AddPanel(parent, at, kRowSize, color, {.radius = 32, .lip = 8}).Owner();
    auto& item = row.Add<LeaderBoardItem>();
    // `style` is the function's own copy, so the caller's is unchanged. Rank and name get
    // different widths to keep them out of each other's columns.
    style.align = Align::Left;
    style.maxWidth = 240;
    item.textRank = Ui::AddLabel(row, {-380, 4}, "", style);
    style.maxWidth = 370;
    item.textName = Ui::AddLabel(row, {-110, 4}, "", style);
    item.image = Ui::AddImage(row, {335, 4}, {88, 88}, nullptr);
    return item;
}

}  // namespace

LeaderBoardUI& AddLeaderboard(Object& canvas) {
    Object& screen = Hidden(AddGroup(canvas, "LeaderBoardUI"));
    auto& board = screen.Add<LeaderBoardUI>();
    board.rowHeight = kRowPitch;
    board.dura = 0.1f;  // The climb is over well within the five seconds for which the board is shown.

    AddBackdrop(screen);
    Object& card = AddCard(screen, {0, -20}, {900, 1080}).Owner();
    card.Add<PopIn>(0.3f, 0.8f);
    Ui::AddLabel(card, {0, 450}, "🏆 Leaderboard", InkText(76));

    const Vec2 window{kRowSize.x + 20, kRowPitch * kRowsInView};
    // The window shows six rows, 720 high, while the content is long enough for all `initSize` of
    // them.
    ScrollView& scroll = Ui::AddScrollView(card, {0, 10}, window, kRowPitch * static_cast<float>(board.initSize));
    scroll.easing = 8;
    scroll.catchesPointer = false;
    board.scrollRect = scroll;
    board.holder = scroll.content;

    LeaderBoardItem& row = Hidden(AddRow(card, {}, Color::Hex(0xF1EEF8), InkText(50)));
    row.flags = Flags();
    board.itemPrefab = row.Owner();
    // The window ends at 10 - 360 = -350 and this row begins at -440 + 52 = -388, so it stays in
    // view below the list however far that scrolls.
    board.itemSelf = AddRow(card, {0, -440}, kBlue, {.size = 56});
    return board;
}

}  // namespace Tarvo::Art
