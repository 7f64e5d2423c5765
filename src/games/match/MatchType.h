#pragma once

namespace Tarvo {

/// The kinds of object. The rules only compare them; the names say what they look like.
// clang-format off
enum class MatchType {
    cube, triangle, circle, alarm, ammo, bombs, cd, hat, pants, shirt, shoe,
    shoe2, feather, grain, burger, cheese, drumstick, donut, egg, sausage, gear, hockey,
    music, plane, shuttlecock, star, banana, baseball, hearts, trophy, lightning, rainbow, women
};
// clang-format on

}  // namespace Tarvo
