/*
 * Defines the fruits once, in kRecipes, and derives two things from it: the list of kinds with
 * their outlines, and the atlas with their insides. A recipe's place in the table is both its
 * index in FruitKinds and its cell in FruitAtlas, so both must walk the table in the same order.
 * Outlines, brush strokes and texture coordinates share one scale around a cell's centre, which is
 * what makes a picture fit its shape. Both results are built at first use and kept.
 */
#include "games/slice/scene/Fruits.h"

#include "art/Palette.h"
#include "engine/shapes/BitmapPainter.h"

namespace SliceGame {
namespace {

constexpr int kCellPixels = 256, kColumns = 4, kRows = 2;
// Half a cell is 128 pixels, or about 1.18 units. An outline that reached further from the origin
// would show the neighbouring picture; the largest reach here is about 1.12.
constexpr float kPixelsPerUnit = 108;

// Cells count along a row first: cell 5 is column 1 of row 1, with its centre at pixel (384, 384).
Vec2 CellCenter(int cell) {
    return (Vec2(glm::ivec2(cell % kColumns, cell / kColumns)) + 0.5f) * static_cast<float>(kCellPixels);
}

Vec2 Polar(float degrees, float radius) {
    return Vec2(CosDeg(degrees), SinDeg(degrees)) * radius;
}

/// Paints one cell of the atlas in the units of a fruit's outline.
struct Brush {
    BitmapPainter& painter;
    Vec2 center;

    Vec2 Pixel(Vec2 at) const { return center + at * kPixelsPerUnit; }
    void Dot(Vec2 at, float radius, Color color) const { painter.Disc(Pixel(at), radius * kPixelsPerUnit, color); }
    void Line(Vec2 from, Vec2 to, float width, Color color) const {
        painter.Line(Pixel(from), Pixel(to), width * kPixelsPerUnit, color);
    }
    // The outline is taken by value because its corners are turned into pixels in place. The scale
    // works from the fruit's origin, so a value below 1 leaves a rim of skin around the shape.
    void Shape(Outline outline, Color color, float scale = 1) const {
        for (Vec2& corner : outline) corner = Pixel(corner * scale);
        painter.Polygon(outline, color);
    }
    /// A drop with its round end at `at`.
    void Pip(Vec2 at, Vec2 tip, Color color) const {
        // Four discs shrink from the full radius to 0.4 of it on the way to the tip, and overlap
        // enough to look like one drop.
        const float radius = Distance(at, tip) * 0.42f;
        for (const float t : {0.0f, 0.25f, 0.5f, 0.75f}) Dot(Lerp(at, tip, t), radius * (1 - t * 0.8f), color);
    }
};

/// From its right half, bottom to top.
Outline Symmetric(Outline half) {
    // The first and last corners lie on the axis and are left out, or they would be doubled. Seven
    // corners thus become twelve. Going back down the left side keeps the outline anticlockwise.
    for (int i = Count(half) - 2; i > 0; --i) half.push_back(half[i] * Vec2(-1, 1));
    return Outlines::Rounded(half, 0.3f, 2);
}

Outline Round() {
    return Outlines::Circle(1, 28);
}

// The lower half of a circle around (0, 0.45), in 16 steps of 11.25 degrees. The flat cut is the
// closing edge from the last corner to the first.
Outline Wedge() {
    Outline wedge;
    for (int step = 0; step <= 16; ++step)
        wedge.push_back(Vec2(0, 0.45f) + Polar(180 + 11.25f * static_cast<float>(step), 1.1f));
    return wedge;
}

Outline Crescent() {
    const Outline corners{{-1.1f, 0.42f}, {-1, -0.1f},   {-0.6f, -0.48f}, {0, -0.6f},
                          {0.6f, -0.42f}, {0.95f, 0},    {1.12f, 0.62f},  {0.92f, 0.66f},
                          {0.68f, 0.26f}, {0.3f, 0.06f}, {-0.2f, 0.02f},  {-0.65f, 0.16f}};
    return Outlines::Rounded(corners, 0.2f, 2);
}

void PaintCitrus(const Brush& brush, Color flesh) {
    brush.Dot({0, 0}, 0.88f, Art::kCream);
    for (int i = 0; i < 9; ++i) {
        const float angle = 40 * static_cast<float>(i);
        // Segments are 40 degrees apart but only 36 wide, and the cream disc shows through the
        // gaps as membranes.
        const Outline segment{Polar(angle, 0.09f), Polar(angle - 18, 0.8f), Polar(angle, 0.83f),
                              Polar(angle + 18, 0.8f)};
        brush.Shape(Outlines::Rounded(segment, 0.1f), flesh);
        brush.Line(Polar(angle + 4, 0.48f), Polar(angle + 5, 0.66f), 0.05f, flesh.Lighter(0.45f));
    }
}

void PaintMelon(const Brush& brush, Color flesh) {
    const Vec2 middle{0, 0.45f};
    const auto band = [&](float scale, Color color) {
        Outline wedge = Wedge();
        // Shrinking towards the middle of the flat cut moves the curved side alone, since the cut
        // runs through that point.
        for (Vec2& corner : wedge) corner = middle + (corner - middle) * scale;
        // Two more corners carry the band 0.1 above the cut, past the outline, so that rind shows
        // along the curve but not along the cut. The right end comes first to keep the corners in
        // order.
        wedge.insert(wedge.end(), {wedge.back() + Vec2(0, 0.1f), wedge.front() + Vec2(0, 0.1f)});
        brush.Shape(wedge, color);
    };
    band(0.9f, Color::Hex(0xE6FBC8));
    band(0.82f, flesh);
    for (int i = 0; i < 9; ++i) {
        const float angle = 198 + 18 * static_cast<float>(i), radius = i % 2 == 0 ? 0.68f : 0.44f;
        brush.Pip(middle + Polar(angle, radius), middle + Polar(angle, radius - 0.1f), Art::kInk);
    }
}

void PaintKiwi(const Brush& brush, Color flesh) {
    brush.Dot({0, 0}, 0.91f, flesh.Darker(0.1f));
    brush.Dot({0, 0}, 0.76f, flesh);
    for (int i = 0; i < 15; ++i) {
        const float angle = 24 * static_cast<float>(i);
        // Turned by half a step of 24 degrees, to run between the pips.
        brush.Line(Polar(angle + 12, 0.2f), Polar(angle + 12, 0.72f), 0.045f, flesh.Lighter(0.45f));
        brush.Pip(Polar(angle, 0.5f), Polar(angle, 0.4f), Art::kInk);
    }
    // Painted last, since it covers the inner ends of the lines, which start at 0.2.
    brush.Dot({0, 0}, 0.28f, Color::Hex(0xF7FBD0));
}

Outline Apple() {
    return Symmetric(
        {{0, -0.8f}, {0.4f, -1}, {0.86f, -0.5f}, {1.05f, 0.25f}, {0.8f, 0.82f}, {0.35f, 0.96f}, {0, 0.68f}});
}

Outline Pear() {
    return Symmetric(
        {{0, -1.05f}, {0.55f, -0.96f}, {0.88f, -0.5f}, {0.72f, 0.02f}, {0.44f, 0.38f}, {0.33f, 0.92f}, {0, 1.12f}});
}

// The outline is a template argument, so that one painter serves several fruits and still fits the
// plain function pointer in Recipe.
template <Outline (*shape)()>
void PaintCored(const Brush& brush, Color flesh) {
    brush.Shape(shape(), flesh, 0.87f);
    brush.Dot({0, -0.18f}, 0.36f, flesh * Color::Hex(0xFFEFC4));
    brush.Line({0, 0.16f}, {0.02f, 0.85f}, 0.06f, Art::kWood);
    for (const float side : {-1.0f, 1.0f})
        brush.Pip({side * 0.14f, -0.25f}, {side * 0.09f, -0.04f}, Art::kBark.Darker(0.4f));
}

Outline Berry() {
    return Symmetric({{0, -1.12f}, {0.42f, -0.8f}, {0.85f, -0.05f}, {0.92f, 0.55f}, {0.5f, 0.92f}, {0, 0.96f}});
}

void PaintBerry(const Brush& brush, Color flesh) {
    brush.Shape(Berry(), flesh, 0.9f);
    for (int row = 0; row < 4; ++row) {
        for (int i = 0; i <= row; ++i) {
            // Row r holds r + 1 seeds, 0.4 apart and centred, so the rows widen with the berry.
            // Row 0 has one at (0, -0.68), and row 3 runs from -0.6 to 0.6 at height 0.31.
            const Vec2 at = Vec2(2 * i - row, row) * Vec2(0.2f, 0.33f) - Vec2(0, 0.68f);
            brush.Pip(at, at - Vec2(0, 0.12f), Color::Hex(0xFFE98A));
        }
    }
    // The leaves reach up to 1.1, above the berry's top at 0.96, so the outline trims them and no
    // skin is left over them.
    brush.Shape({{-0.85f, 1.1f},
                 {-0.7f, 0.58f},
                 {-0.38f, 0.7f},
                 {-0.3f, 0.42f},
                 {0, 0.64f},
                 {0.3f, 0.42f},
                 {0.38f, 0.7f},
                 {0.7f, 0.58f},
                 {0.85f, 1.1f}},
                Art::kLeaf);
}

void PaintBanana(const Brush& brush, Color flesh) {
    brush.Shape({{-1, 0.3f},
                 {-0.6f, -0.15f},
                 {0, -0.3f},
                 {0.55f, -0.15f},
                 {0.95f, 0.4f},
                 {0.5f, 0},
                 {0, -0.12f},
                 {-0.55f, -0.02f}},
                flesh);
    brush.Dot({-1.08f, 0.38f}, 0.16f, Art::kBark);
    brush.Dot({1.04f, 0.66f}, 0.2f, Art::kBark);
}

struct Recipe {
    std::string_view name;
    // A function rather than an Outline, which could not be stored in a constexpr table.
    Outline (*outline)();
    std::uint32_t skin, flesh;
    void (*paint)(const Brush&, Color flesh);
};

// The size is tied to the grid: a ninth recipe does not compile until the grid grows, and a
// missing one would leave null function pointers that both loops below call. Layouts refer to the
// names.
constexpr Recipe kRecipes[kColumns * kRows] = {
    {"orange", Round, 0xFF7F1F, 0xFFA52E, PaintCitrus},      {"lemon", Round, 0xFFC800, 0xFFE24A, PaintCitrus},
    {"melon", Wedge, 0x25A84E, 0xFF4F66, PaintMelon},        {"kiwi", Round, 0x9C6B3C, 0x8EDB3C, PaintKiwi},
    {"apple", Apple, 0xF23549, 0xFFF3CF, PaintCored<Apple>}, {"pear", Pear, 0x7CC832, 0xFBF8CC, PaintCored<Pear>},
    {"strawberry", Berry, 0xE22A48, 0xFF4560, PaintBerry},   {"banana", Crescent, 0xFFCF24, 0xFFEE9C, PaintBanana}};

}  // namespace

// The vector is never changed after it is built, so pointers to its elements stay good.
// Layout::Fruit and SplashIndex depend on that.
const std::vector<FruitKind>& FruitKinds() {
    static const std::vector<FruitKind> kinds = [] {
        const Vec2 size(kColumns * kCellPixels, kRows * kCellPixels);
        std::vector<FruitKind> all;
        for (const Recipe& recipe : kRecipes) {
            // Count(all) is still the index of the kind about to be added. Dividing by the atlas
            // size turns pixels into texture coordinates, so one unit is 108 / 1024 across and 108
            // / 512 up.
            const SpriteMap sprite{CellCenter(Count(all)) / size, kPixelsPerUnit / size, Color::Hex(recipe.flesh)};
            all.push_back({recipe.name, recipe.outline(), sprite});
        }
        return all;
    }();
    return kinds;
}

const TexturePtr& FruitAtlas() {
    static const TexturePtr atlas = [] {
        BitmapPainter painter(kColumns * kCellPixels, kRows * kCellPixels);
        for (int cell = 0; cell < Count(kRecipes); ++cell) {
            const Recipe& recipe = kRecipes[cell];
            // The skin fills the whole cell first, and whatever the painter leaves uncovered
            // remains as peel.
            painter.Rectangle(CellCenter(cell), Vec2(kCellPixels), Color::Hex(recipe.skin));
            recipe.paint({painter, CellCenter(cell)}, Color::Hex(recipe.flesh));
        }
        return painter.Build();
    }();
    return atlas;
}

}  // namespace SliceGame
