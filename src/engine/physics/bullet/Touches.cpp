/*
 * Turns the pairs found in a step into begin, stay and end calls for components. The two gather
 * methods append touches to one list. Dispatch sorts and merges it, compares it with the list of
 * the last dispatch, tells both sides of each pair and keeps the new list for next time. So
 * gathering must come before Dispatch, and a pair that was not found again has ended. Touches are
 * keyed by the parts' serials, so a collider that goes and comes back counts as new.
 */
#include "engine/physics/bullet/Touches.h"

#include <algorithm>

namespace Tarvo::Detail {
namespace {

bool Overlap(const Part& trigger, const Part& other) {
    // A sphere as the probe has the exact and quick cases.
    const bool swap = other.shape.bullet->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    // Swapping changes only which shape is the probe, not the distance. Shapes that just meet, at
    // 0, count as overlapping.
    return (swap ? Separation(other.Placed(), trigger.Placed()) : Separation(trigger.Placed(), other.Placed()))
               .distance <= 0;
}

/// Null if the collider has stopped being live since it had that serial, even if it is back.
const Part* StillLive(const Ref<Collider>& collider, std::uint64_t serial) {
    const Part* part = collider ? Part::Of(*collider) : nullptr;
    return part && part->serial == serial ? part : nullptr;
}

bool IsHeard(const Part& part) {
    return part.collider.Owner().HearsTouches() || (part.body && part.body->Owner().HearsTouches());
}

}  // namespace

void Touches::GatherContacts(Simulation& simulation) {
    for (int i = 0; i < simulation.dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *simulation.dispatcher.getManifoldByIndexInternal(i);
        const int count = manifold.getNumContacts();
        // Pairs that the filter forbids end here too, since solveConstraints has cleared their
        // manifolds.
        if (count == 0) continue;
        const auto [a, b] = PartsOf(manifold);
        // Most of a heap's touches are between pieces that nobody listens to.
        if (!IsHeard(a) && !IsHeard(b)) continue;
        Touch touch = Between(a, b, false);
        // Bullet's normal points from body 1 to body 0. Between may have put b first, and then
        // every directed value must be flipped.
        const float side = a.serial < b.serial ? 1 : -1;

        // Bullet also keeps points that are only near. Those cannot begin a touch, but they keep one from flickering.
        int firm = 0;
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            if (point.getDistance() < deepest->getDistance()) deepest = &point;
            // A point 0.01 apart with no impulse is skipped, but one 0.01 apart that has pushed
            // counts as firm.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            ++firm;
            touch.point += FromBullet(point.m_positionWorldOnB);
            touch.impulse += FromBullet(point.m_normalWorldOnB) * (point.getAppliedImpulse() * side);
        }
        // The search needs `previous_` sorted by key. Only Dispatch changes it, so in every
        // substep it still holds the pairs of the last dispatch.
        if (firm == 0 && !std::ranges::binary_search(previous_, touch.key, {}, &Touch::key)) continue;
        touch.point = firm > 0 ? touch.point / static_cast<float>(firm) : FromBullet(deepest->m_positionWorldOnB);
        touch.normal = FromBullet(deepest->m_normalWorldOnB) * side;
        touch.relativeVelocity =
            (Actor::Of(manifold.getBody1()).velocityBefore - Actor::Of(manifold.getBody0()).velocityBefore) * side;
        current_.push_back(touch);
    }
}

void Touches::GatherOverlaps(Simulation& simulation) {
    const btBroadphasePairArray& pairs = simulation.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const btBroadphaseProxy *a = pairs[i].m_pProxy0, *b = pairs[i].m_pProxy1;
        // Makes `a` the trigger. If both are triggers they stay as they are, and the pair is still
        // found once.
        if ((a->m_collisionFilterGroup & kAnyTrigger) == 0) std::swap(a, b);
        if ((a->m_collisionFilterGroup & kAnyTrigger) == 0) continue;
        if (!TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax)) continue;
        const Part& trigger = *Actor::Of(*a).parts[0];
        for (const Part* other : Actor::Of(*b).parts) {
            // A body's triggers ignore its own parts. The null check matters, because two parts
            // without a body would otherwise look as if they shared one.
            if (trigger.body && trigger.body == other->body) continue;
            if (simulation.filter.Allows(trigger, *other) && Overlap(trigger, *other))
                current_.push_back(Between(trigger, *other, true));
        }
    }
}

void Touches::Dispatch() {
    MergeRepeats();
    auto old = previous_.begin();
    // Both lists are sorted, so one walk matches them. With (1, 2) and (1, 5) before and (1, 2)
    // and (3, 4) now, (1, 2) stays, (1, 5) ends and (3, 4) begins. Callbacks run inside this loop,
    // so they must not gather or dispatch, which would change the lists under it.
    for (const Touch& touch : current_) {
        for (; old != previous_.end() && old->key < touch.key; ++old) Tell(*old, Phase::End);
        const bool stays = old != previous_.end() && old->key == touch.key;
        if (stays) ++old;
        Tell(touch, stays ? Phase::Stay : Phase::Begin);
    }
    for (; old != previous_.end(); ++old) Tell(*old, Phase::End);
    std::swap(previous_, current_);
    current_.clear();
}

Touches::Touch Touches::Between(const Part& a, const Part& b, bool trigger) {
    if (b.serial < a.serial) return Between(b, a, trigger);
    return {{a.serial, b.serial, trigger}, a.collider, b.collider};
}

// A pair is found once per substep. The first find holds the hit; the impulses add up.
void Touches::MergeRepeats() {
    // Stable, so that among equal keys the first find stays in front.
    std::ranges::stable_sort(current_, {}, &Touch::key);
    std::size_t kept = 0;
    for (const Touch& touch : current_) {
        if (kept > 0 && current_[kept - 1].key == touch.key) {
            current_[kept - 1].impulse += touch.impulse;
        } else {
            current_[kept++] = touch;
        }
    }
    current_.resize(kept);
}

// Once a pair has been found live both sides are told, so a bullet that switches itself off still hurts.
void Touches::Tell(const Touch& touch, Phase phase) {
    // If either collider is gone, neither side hears anything, not even the end.
    if (!StillLive(touch.first, touch.key.first) || !StillLive(touch.second, touch.key.second)) return;
    Collider &first = *touch.first, &second = *touch.second;
    const Vec3 impulse = phase == Phase::End ? kZero : touch.impulse;
    Tell({second, first, touch.point, touch.normal, touch.relativeVelocity, impulse}, touch.key.trigger, phase);
    Tell({first, second, touch.point, -touch.normal, -touch.relativeVelocity, -impulse}, touch.key.trigger, phase);
}

void Touches::Tell(const Contact& contact, bool trigger, Phase phase) {
    const Part* part = Part::Of(contact.own);
    // Looked up before the first call, because a callback may switch the collider off. The other
    // side's callbacks may have done so already; then there is no part and the collider itself is
    // asked.
    const Ref<Body> body = part ? part->body : contact.own.AttachedBody();
    Tell(contact.own.Owner(), contact, trigger, phase);
    if (body && &body->Owner() != &contact.own.Owner()) Tell(body->Owner(), contact, trigger, phase);
}

void Touches::Tell(const Object& object, const Contact& contact, bool trigger, Phase phase) {
    const Hook hook = phase == Phase::Stay ? (trigger ? Hook::TriggerStay : Hook::ContactStay)
                                           : (trigger ? Hook::TriggerEdge : Hook::ContactEdge);
    // By index, because a callback may add components.
    for (std::size_t i = 0, count = object.Components().size(); i < count && object.IsActiveInScene(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.Overrides(hook)) continue;
        switch (phase) {
            case Phase::Begin:
                trigger ? component.OnTriggerBegin(contact.other) : component.OnContactBegin(contact);
                break;
            case Phase::Stay:
                trigger ? component.OnTriggerStay(contact.other) : component.OnContactStay(contact);
                break;
            case Phase::End: trigger ? component.OnTriggerEnd(contact.other) : component.OnContactEnd(contact); break;
        }
    }
}

}  // namespace Tarvo::Detail
