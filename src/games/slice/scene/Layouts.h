#pragma once

#include <string>

#include "engine/storage/Json.h"
#include "games/slice/scene/Fruits.h"

namespace SliceGame {

/// Where a thing starts, and with more than one point, the tour that it makes.
struct Tour {
    std::vector<Vec3> points;
    float speed = 0;
};

struct Layout {
    struct Fruit {
        const FruitKind* kind = nullptr;
        float area = 0, degrees = 0;
        Tour tour;
    };
    struct Gate {
        int value = 0;
        float width = 0;
        Tour tour;
    };

    std::string name;
    Color juice;
    std::vector<Fruit> fruits;
    std::vector<Gate> gates;
    std::vector<Tour> bumpers;
};

Layout ReadLayout(const Json& json);
std::vector<Layout> LoadLayouts();

}  // namespace SliceGame
