#pragma once

#include "engine/ui/Arc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Emoji.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polygon.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Ui.h"
#include "engine/ui/WorldLabel.h"

/// Every widget, and short ways to make one on a new child of `parent`, `at` pixels from it.
namespace Tarvo::Ui {

Panel& AddPanel(Object& parent, Vec2 at, Vec2 size, Color color = kWhite, const PanelStyle& style = {});
Arc& AddArc(Object& parent, Vec2 at, const ArcShape& shape, Color color = kWhite);
Polygon& AddPolygon(Object& parent, Vec2 at, std::vector<Vec2> points, Color color = kWhite);
Image& AddImage(Object& parent, Vec2 at, Vec2 size, TexturePtr texture, Color tint = kWhite);
Icon& AddIcon(Object& parent, Vec2 at, std::string_view emoji, float size);
Label& AddLabel(Object& parent, Vec2 at, std::string_view text, const TextStyle& style = {});
Slider& AddSlider(Object& parent, Vec2 at, Vec2 size, Color fill);
/// With a child "Label" sized to fit, unless the caption is empty.
Button& AddButton(Object& parent, std::string name, Vec2 at, Vec2 size, Color color, std::string_view caption = "");
/// With an empty `content` child.
ScrollView& AddScrollView(Object& parent, Vec2 at, Vec2 size, float contentHeight);

}  // namespace Tarvo::Ui
