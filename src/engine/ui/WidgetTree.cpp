/*
 * Rebuilds the list of shown widgets on each request. The branches that hold a live widget are
 * marked first, then visited from the roots down, with opacity and clip handed on by value so that
 * siblings do not affect each other. Hit tests walk the same list backwards.
 */
#include "engine/ui/WidgetTree.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Fade.h"

namespace Tarvo {

const std::vector<ShownWidget>& WidgetTree::Shown() {
    shown_.clear();
    if (live_.empty()) return shown_;
    marked_.assign(marked_.size(), false);
    for (const Ref<Widget>& widget : live_) MarkBranch(widget->Owner());
    for (const Object* root : Scene::Roots()) {
        if (IsMarked(*root)) Visit(*root, {});
    }
    return shown_;
}

Widget* WidgetTree::CatcherAt(Vec2 point, const Object* ignored) {
    const std::vector<ShownWidget>& shown = Shown();
    for (int i = Count(shown) - 1; i >= 0; --i) {
        const auto& [widget, inherited] = shown[i];
        if (!widget->Catches() || !inherited.clip.Contains(point) || !widget->Contains(point)) continue;
        // An ignored catcher does not end the search; the widgets beneath it still get their turn.
        if (!ignored || !widget->Owner().IsWithin(*ignored)) return widget;
    }
    return nullptr;
}

void WidgetTree::MarkBranch(const Object& leaf) {
    // A marked object has all its ancestors marked already, so the climb can stop there.
    for (const Object* object = &leaf; object && !IsMarked(*object); object = object->Parent().Get()) {
        const std::size_t index = object->Id().index;
        if (index >= marked_.size()) marked_.resize(index + 1);
        marked_[index] = true;
    }
}

bool WidgetTree::IsMarked(const Object& object) const {
    return object.Id().index < marked_.size() && marked_[object.Id().index];
}

void WidgetTree::Visit(const Object& object, Inherited inherited) {
    if (const Fade* fade = object.As<Fade>(); fade && fade->IsLive()) inherited.opacity *= Clamp01(fade->opacity);
    // Returning here drops the whole subtree, not just this object's widgets.
    if (inherited.opacity <= 0 || object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->IsLive()) continue;
        // Stored before PassDown, so a widget's own clip spares itself but holds for later widgets
        // on the object and for its children.
        shown_.push_back({widget, inherited});
        widget->PassDown(inherited);
    }
    for (const Object* child : object.Children()) {
        if (IsMarked(*child)) Visit(*child, inherited);
    }
}

}  // namespace Tarvo
