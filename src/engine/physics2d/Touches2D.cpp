/*
 * Compares the pairs of colliders that touch after a step with those of the step before, and tells
 * the listeners on both objects what changed. Ends are told first; then a current pair gets a
 * begin if it is new, followed in the same report by a stay. Pairs are held by Ref and tested
 * again before they are told, since a listener called earlier may have destroyed a collider.
 */
#include "engine/physics2d/Touches2D.h"

#include <box2d/box2d.h>

#include "engine/physics2d/Listener2D.h"

namespace Tarvo::Detail {
namespace {

using Callback = void (Listener2D::*)(Collider2D&);

Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

void Tell(const Object& object, Callback callback, Collider2D& other) {
    // By index, since a listener may add components.
    for (int i = 0; i < Count(object.Components()); ++i) {
        if (auto* listener = dynamic_cast<Listener2D*>(object.Components()[i].get())) (listener->*callback)(other);
    }
}

void TellBoth(const Ref<Collider2D>& a, const Ref<Collider2D>& b, Callback callback) {
    if (!a || !b || !a->IsLive() || !b->IsLive()) return;
    Tell(a->Owner(), callback, *b);
    Tell(b->Owner(), callback, *a);
}

}  // namespace

bool Touches2D::Pair::operator==(const Pair& other) const {
    // The order of the two colliders does not count, so (a, b) equals (b, a). The trigger flag
    // does: if it changes while they touch, the listeners hear an end of the old kind and a begin
    // of the new one.
    return trigger == other.trigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
}

void Touches2D::Report(b2World& world) {
    const auto holds = [](const std::vector<Pair>& pairs, const Pair& pair) {
        return std::ranges::find(pairs, pair) != pairs.end();
    };

    const std::vector<Pair> before = std::exchange(touching_, {});
    for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
        // Box2D also lists contacts whose bounding boxes merely overlap.
        if (!contact->IsTouching()) continue;
        Collider2D &a = ColliderOf(*contact->GetFixtureA()), &b = ColliderOf(*contact->GetFixtureB());
        const Pair pair{a, b, a.IsTrigger() || b.IsTrigger()};
        // Two colliders with several touching parts come up once per pair of parts; the first is
        // kept.
        if (!holds(touching_, pair)) touching_.push_back(pair);
    }

    for (const Pair& pair : before) {
        if (holds(touching_, pair)) continue;
        TellBoth(pair.a, pair.b, pair.trigger ? &Listener2D::OnTriggerEnd2D : &Listener2D::OnContactEnd2D);
    }
    for (const Pair& pair : touching_) {
        if (!holds(before, pair))
            TellBoth(pair.a, pair.b, pair.trigger ? &Listener2D::OnTriggerBegin2D : &Listener2D::OnContactBegin2D);
        TellBoth(pair.a, pair.b, pair.trigger ? &Listener2D::OnTriggerStay2D : &Listener2D::OnContactStay2D);
    }
}

}  // namespace Tarvo::Detail
