#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

class b2World;

namespace Tarvo::Detail {

/// Turns the solver's contacts, which are between convex parts, into one begin, stay and end per pair of colliders.
class Touches2D {
public:
    /// After a step. Listeners may change the scene as they like: the solver hears of it before the next one.
    void Report(b2World& world);

private:
    struct Pair {
        Ref<Collider2D> a, b;
        bool trigger = false;

        bool operator==(const Pair& other) const;
    };

    std::vector<Pair> touching_;
};

}  // namespace Tarvo::Detail
