/*
 * Makes glyphs on demand and packs their distance fields into one shared sheet. GlyphOf looks in
 * its cache and otherwise has Make load the outline, which FreeType feeds through Tracer into a
 * DistanceField. Store then writes the distances as bytes into the next free cell of the sheet. A
 * glyph keeps its cell from then on, so the sheet grows but is never repacked.
 */
#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/ui/text/DistanceField.h"

namespace Tarvo {

namespace {

/// Texels by which the straight pieces of a curve may stray from it.
constexpr float kFlatness = 0.04f;

/// Walks a glyph's outline and hands it to a field as straight edges.
struct Tracer {
    DistanceField& field;
    float texelsPerUnit;
    // Lower left of the cell in texels. Subtracting it moves points from the glyph's origin into
    // the field's own coordinates.
    Vec2 corner;
    Vec2 pen;

    Vec2 ToTexels(const FT_Vector* point) const { return Vec2(point->x, point->y) * texelsPerUnit - corner; }

    void LineTo(Vec2 end) {
        field.AddEdge(pen, end);
        pen = end;
    }

    void CurveTo(Vec2 b, Vec2 c, Vec2 end) {
        const Vec2 a = pen;
        const float bend = std::max(Length(a - 2.0f * b + c), Length(b - 2.0f * c + end));
        // A cubic cut into n equal steps strays from its chords by at most 0.75 * bend / n², and
        // this solves for n. A bend of 1 texel gives sqrt(18.75), about 4.33, so 5 pieces. A
        // straight curve gives 0 and goes directly to the last LineTo.
        const int pieces = CeilToInt(std::sqrt(0.75f * bend / kFlatness));
        for (int i = 1; i < pieces; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(pieces), s = 1 - t;
            LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + end * (t * t * t));
        }
        // Ends on the exact point instead of a computed one, so that rounding leaves no gap before
        // the next edge.
        LineTo(end);
    }

    // Starts a contour without adding an edge. FreeType closes each contour with a line of its
    // own, and a callback that returned anything but 0 would stop the walk.
    static int Move(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.pen = self.ToTexels(to);
        return 0;
    }

    static int Line(const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.LineTo(self.ToTexels(to));
        return 0;
    }

    static int Conic(const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        const Vec2 middle = self.ToTexels(control), end = self.ToTexels(to);
        // Raises the quadratic curve to the same curve as a cubic, whose control points lie two
        // thirds of the way from each end to the single control point.
        self.CurveTo(Lerp(self.pen, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
        return 0;
    }

    static int Cubic(const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        auto& self = *static_cast<Tracer*>(user);
        self.CurveTo(self.ToTexels(first), self.ToTexels(second), self.ToTexels(to));
        return 0;
    }
};

std::uint8_t Encoded(float distance) {
    return static_cast<std::uint8_t>(
        RoundToInt(255 * InverseLerp(DistanceSheet::kOutside, DistanceSheet::kInside, distance)));
}

}  // namespace

const Glyph& Typeface::GlyphOf(char32_t code) {
    if (const auto known = glyphs_.find(code); known != glyphs_.end()) return known->second;
    // The test for the question mark ends the recursion even if the typeface lacks that too. A
    // missing character is then cached under its own code and shares the question mark's cell.
    const Glyph glyph = Has(code) || code == U'?' ? Make(font_.GlyphIndex(code)) : GlyphOf(U'?');
    return glyphs_[code] = glyph;
}

Glyph Typeface::Make(unsigned index) {
    FT_Face face = font_.Face();
    // Unscaled loading leaves the advance and the points in font units, hence the divisions by
    // unitsPerEm.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE) != 0) return {};
    const float unitsPerEm = face->units_per_EM;
    const float advance = static_cast<float>(face->glyph->advance.x) / unitsPerEm;
    FT_Outline& outline = face->glyph->outline;
    // A blank such as the space has no outline. It takes no cell and just moves the pen.
    if (outline.n_points == 0) return {.advance = advance};

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const float texelsPerUnit = Glyph::kTexelsPerEm / unitsPerEm;
    // The margin of kOutside leaves room for the distances round the letter, and rounding outwards
    // keeps the cell on whole texels. The control box may be larger than the ink but never cuts
    // it.
    const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) * texelsPerUnit - DistanceSheet::kOutside);
    const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) * texelsPerUnit + DistanceSheet::kOutside);
    const glm::ivec2 size(high - low);

    DistanceField field(size.x, size.y, DistanceSheet::kOutside);
    Tracer tracer{field, texelsPerUnit, low};
    const FT_Outline_Funcs steps{Tracer::Move, Tracer::Line, Tracer::Conic, Tracer::Cubic};
    FT_Outline_Decompose(&outline, &steps, &tracer);
    return {.advance = advance, .offset = low, .cell = Store(field.Distances(), size), .cellSize = size};
}

glm::ivec2 Typeface::Store(const std::vector<float>& distances, glm::ivec2 size) {
    constexpr std::size_t kWidth = DistanceSheet::kWidth;
    // A new row starts above everything stored so far, so rows may differ in height without
    // overlapping.
    if (next_.x + size.x > DistanceSheet::kWidth) next_ = {0, sheet_->Height()};
    const glm::ivec2 cell = next_;
    next_.x += size.x;

    // The width is fixed, so growing appends rows at the end and the cells already handed out stay
    // where they are.
    sheet_->texels.resize(kWidth * std::max(sheet_->Height(), cell.y + size.y));
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            sheet_->texels[(cell.y + y) * kWidth + cell.x + x] = Encoded(distances[y * size.x + x]);
        }
    }
    ++sheet_->version;
    return cell;
}

}  // namespace Tarvo
