/*
 * Tests screen points against a widget's rectangle, and keeps the UiSystem's tree in step as
 * widgets are enabled and disabled.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UiSystem.h"

namespace Tarvo {

bool Widget::Contains(Vec2 point) const {
    const Vec2 local = ToLocal(point);
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

Vec2 Widget::ToLocal(Vec2 point) const {
    const Mat4& matrix = Owner().WorldMatrix();
    const Vec2 right(matrix[0]), up(matrix[1]), offset = point - Vec2(matrix[3]);
    // Solves offset = x * right + y * up. With axes (2, 0) and (0, 2), the offset (10, 4) gives
    // (20, 8) / 4 = (5, 2).
    const float area = Cross(right, up);
    return area == 0 ? Vec2(kInfinity) : Vec2(Cross(offset, up), Cross(right, offset)) / area;
}

void Widget::OnEnable() {
    Service<UiSystem>().widgets.Add(*this);
}

void Widget::OnDisable() {
    Service<UiSystem>().widgets.Remove(*this);
}

}  // namespace Tarvo
