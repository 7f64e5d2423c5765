/*
 * Builds ready-made widgets, each on a new child object of the given parent. The functions return
 * the new component by reference, so the caller can go on to set its other fields. Buttons and
 * scroll views also get a child object of their own, for the caption or the content.
 */
#include "engine/ui/Widgets.h"

namespace Tarvo::Ui {

namespace {

constexpr float kCaptionHeightShare = 0.42f;
constexpr float kCaptionWidthShare = 0.86f;
constexpr float kButtonRadiusShare = 0.32f;
constexpr float kButtonLipShare = 0.1f;

// The position is local to the parent, at depth 0.
Object& Child(Object& parent, std::string name, Vec2 at) {
    return parent.AddChild(std::move(name), Vec3(at, 0));
}

}  // namespace

Panel& AddPanel(Object& parent, Vec2 at, Vec2 size, Color color, const PanelStyle& style) {
    return Child(parent, "Panel", at).Add<Panel>(size, color, style);
}

Arc& AddArc(Object& parent, Vec2 at, const ArcShape& shape, Color color) {
    return Child(parent, "Arc", at).Add<Arc>(shape, color);
}

Polygon& AddPolygon(Object& parent, Vec2 at, std::vector<Vec2> points, Color color) {
    return Child(parent, "Polygon", at).Add<Polygon>(std::move(points), color);
}

Image& AddImage(Object& parent, Vec2 at, Vec2 size, TexturePtr texture, Color tint) {
    return Child(parent, "Image", at).Add<Image>(std::move(texture), size, tint);
}

Icon& AddIcon(Object& parent, Vec2 at, std::string_view emoji, float size) {
    return Child(parent, "Icon", at).Add<Icon>(emoji, size);
}

Label& AddLabel(Object& parent, Vec2 at, std::string_view text, const TextStyle& style) {
    return Child(parent, "Label", at).Add<Label>(text, style);
}

Slider& AddSlider(Object& parent, Vec2 at, Vec2 size, Color fill) {
    return Child(parent, "Slider", at).Add<Slider>(size, fill);
}

Button& AddButton(Object& parent, std::string name, Vec2 at, Vec2 size, Color color, std::string_view caption) {
    const float shortSide = std::min(size.x, size.y);
    // Sizing by the shorter side keeps the proportions on wide and tall buttons alike. A button of
    // 300 by 100 gets a radius of 32, a lip of 10 and a caption of 42 pixels, at most 258 wide.
    const PanelStyle style{.radius = shortSide * kButtonRadiusShare, .lip = shortSide * kButtonLipShare};
    Button& button = Child(parent, std::move(name), at).Add<Button>(size, color, style);
    if (!caption.empty()) {
        // Half the lip's height, 5 pixels for a lip of 10, lifts the caption above the button's
        // centre.
        AddLabel(button.Owner(), {0, style.lip * 0.5f}, caption,
                 {.size = shortSide * kCaptionHeightShare, .maxWidth = size.x * kCaptionWidthShare});
    }
    return button;
}

ScrollView& AddScrollView(Object& parent, Vec2 at, Vec2 size, float contentHeight) {
    ScrollView& view = Child(parent, "ScrollView", at).Add<ScrollView>(size);
    // This is where ScrollView::Show puts the content at position 1, so the view starts at its
    // top. Rows belong under this object, at negative y.
    view.content = Child(view.Owner(), "Content", {0, size.y * 0.5f});
    view.contentHeight = contentHeight;
    return view;
}

}  // namespace Tarvo::Ui
