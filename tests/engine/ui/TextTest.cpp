/*
 * Checks how text is decoded, laid out and drawn, by measuring labels and comparing emoji pixels.
 * Expected sizes come from other measured labels, so the tests do not depend on the metrics of a
 * particular font. A small helper builds a throwaway label for each measurement, except where one
 * label has to change between two of them.
 */
#include "engine/ui/Widgets.h"
#include "engine/ui/text/FontFile.h"
#include "engine/ui/text/Unicode.h"
#include "support/EngineTest.h"

namespace Tarvo {

namespace {

using UiText = EngineTest;

Vec2 Measure(std::string_view text, const TextStyle& style = {}) {
    return Label(text, style).Measure();
}

TEST_F(UiText, MalformedUtf8IsReplacedAndSwallowsNothing) {
    // A sequence that breaks off becomes one U+FFFD and the z after it survives. The overlong C0
    // AF, the surrogate ED A0 80 and the out-of-range F7 BF BF BF each collapse to a single
    // U+FFFD, not one per byte.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"aé€😀", U"aé€😀"},
        {"\x80z", U"\uFFFDz"},
        {"\xE2\x82z", U"\uFFFDz"},
        {"z\xF0\x9F", U"z\uFFFD"},
        {"\xC0\xAF", U"\uFFFD"},
        {"\xED\xA0\x80", U"\uFFFD"},
        {"\xF7\xBF\xBF\xBF", U"\uFFFD"},
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, codes] : cases) EXPECT_TRUE(DecodeUtf8(bytes) == codes) << bytes;
    EXPECT_GT(Measure("\xFF").x, 0);
}

TEST_F(UiText, WideTextWrapsAtSpacesOrShrinks) {
    const Vec2 two = Measure("tap tap");
    // One unit wider than two words, so a third word has to wrap.
    const TextStyle wrapping{.maxWidth = two.x + 1, .wrap = true};
    EXPECT_EQ(Measure("tap tap\ntap"), Vec2(two.x, 2 * two.y));
    EXPECT_EQ(Measure("tap tap tap tap tap", wrapping), Measure("tap tap\ntap tap\ntap"));

    // The first has wrapping off and the second has no space to break at, so both must scale down,
    // which lowers the line too.
    for (const Vec2& shrunk :
         {Measure("tap tap tap", {.maxWidth = wrapping.maxWidth}), Measure("taptaptap", wrapping)}) {
        EXPECT_NEAR(shrunk.x, wrapping.maxWidth, 0.01f);
        EXPECT_LT(shrunk.y, two.y);
    }
}

TEST_F(UiText, TheLayoutFollowsTheTextAndTheStyle) {
    Label label("a b");
    const Vec2 before = label.Measure();
    // The style is assigned straight to the member after a measurement, so a layout kept from the
    // first call would give the wrong height.
    label.style = {.maxWidth = before.x - 1, .wrap = true};
    EXPECT_FLOAT_EQ(label.Measure().y, 2 * before.y);
    label.SetText("");
    EXPECT_EQ(label.Measure(), Vec2(0));
}

TEST_F(UiText, FlagsAndJoinedEmojiAreOnePicture) {
    for (const char* emoji : {"🇫🇷", "👩‍🚀", "👍🏽", "❤️", "1️⃣"})
        EXPECT_EQ(Measure(emoji), Measure("😀")) << emoji;

    const Bitmap& france = EmojiTexture("🇫🇷")->Pixels();
    const Color8 left = france.At(france.width / 5, france.height / 2);
    const Color8 right = france.At(france.width * 4 / 5, france.height / 2);
    EXPECT_GT(left.b, left.r + 80);
    EXPECT_GT(right.r, right.b + 80);
    // A joined sequence must not fall back to the picture of its first emoji.
    EXPECT_NE(EmojiTexture("👩‍🚀")->Pixels().pixels, EmojiTexture("👩")->Pixels().pixels);
    EXPECT_EQ(EmojiTexture("q"), nullptr);
}

TEST_F(UiText, AMissingFontNamesItsPackage) {
    EXPECT_THAT([] { FontFile("none.otf", "fonts-none"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("install the package fonts-none")));
}

}  // namespace

}  // namespace Tarvo
