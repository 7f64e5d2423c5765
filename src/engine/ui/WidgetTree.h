#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/Widget.h"

namespace Tarvo {

struct ShownWidget {
    Widget* widget;
    Inherited inherited;
};

/// Knows the live widgets and puts them in drawing order, visiting only the branches of the scene that hold one.
class WidgetTree {
public:
    void Add(Widget& widget) { live_.emplace_back(widget); }
    void Remove(Widget& widget) { std::erase(live_, Ref<Widget>(widget)); }
    bool IsEmpty() const { return live_.empty(); }

    /// Back to front, without those that are faded out or scaled to nothing. Good until the next call on the tree.
    const std::vector<ShownWidget>& Shown();
    /// The topmost widget that catches the pointer there, leaving out the subtree `ignored`.
    Widget* CatcherAt(Vec2 point, const Object* ignored = nullptr);

private:
    void MarkBranch(const Object& leaf);
    bool IsMarked(const Object& object) const;
    void Visit(const Object& object, Inherited inherited);

    std::vector<Ref<Widget>> live_;
    std::vector<bool> marked_;  ///< By entity index.
    std::vector<ShownWidget> shown_;
};

}  // namespace Tarvo
