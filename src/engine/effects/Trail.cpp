/*
 * Keeps a list of aging marks along the object's path and draws them as a ribbon. Advance ages the
 * marks, then records the current position, then trims, so a new mark starts at age zero. Draw
 * only reads the marks. The first mark in the list starts a stroke, both after Record and after
 * TrimTail, and both rely on that.
 */
#include "engine/effects/Trail.h"

#include "engine/core/Time.h"

namespace Tarvo {

float Trail::VisibleLength() const {
    float length = 0;
    for (int i = 1; i < Count(marks_); ++i) {
        if (!marks_[i].startsStroke) length += Distance(marks_[i - 1].position, marks_[i].position);
    }
    return length;
}

void Trail::OnDisable() {
    Effect::OnDisable();
    Clear();
}

void Trail::Advance() {
    const float seconds = options.realTime ? Time::RealDelta() : Time::Delta();
    for (Mark& mark : marks_) mark.age += seconds;
    // Record compares with the previous frame's wasEmitting_, so that flag is updated only
    // afterwards.
    if (emitting) Record(Owner().DrawPosition());
    wasEmitting_ = emitting;
    TrimTail();
}

void Trail::Record(Vec3 position) {
    if (marks_.empty() || !wasEmitting_) {
        marks_.push_back({.position = position, .startsStroke = true});
        return;
    }
    // The newest mark rides on the object until it is far enough from the one before to be left behind.
    Mark& head = marks_.back();
    // A mark that starts no stroke has one before it, so size() - 2 is in range.
    const bool riding =
        !head.startsStroke && Distance(head.position, marks_[marks_.size() - 2].position) <= options.spacing;
    if (riding) {
        // This also sets the age back to zero, so the head of a resting trail stays fresh.
        head = {.position = position};
    } else {
        marks_.push_back({.position = position});
    }
}

void Trail::TrimTail() {
    const auto alive = std::ranges::find_if(marks_, [&](const Mark& mark) { return mark.age < options.seconds; });
    if (alive == marks_.begin()) return;
    if (alive == marks_.end() || alive->startsStroke) {
        marks_.erase(marks_.begin(), alive);
        return;
    }
    // The tail slides toward the next mark instead of jumping to it.
    const auto tail = std::prev(alive);
    // With seconds at 0.3, a tail aged 0.35 and a next mark aged 0.25 give 0.5, so the tail moves
    // halfway. Its age becomes 0.3, which still counts as expired, so it slides on next time.
    const float share = InverseLerp(tail->age, alive->age, options.seconds);
    *tail = {Lerp(tail->position, alive->position, share), options.seconds, true};
    marks_.erase(marks_.begin(), tail);
}

void Trail::Draw(DrawList& list) {
    for (const Mark& mark : marks_) {
        // Runs from 0 at a new mark to 1 at an expired one; at 0.5 a fading trail keeps 0.75 of
        // its alpha.
        const float old = InverseLerp(0, options.seconds, mark.age);
        const Color color = options.colors.At(old);
        if (mark.startsStroke) ribbon_.BeginStroke();
        ribbon_.AddPoint(mark.position, Lerp(options.width, options.endWidth, old),
                         color.WithAlpha(options.fades ? color.a * (1 - old * old) : color.a));
    }
    ribbon_.Draw(list, options.material);
}

}  // namespace Tarvo
