#pragma once

#include "framework/GoPool.h"

namespace ShieldGame {

using namespace Tarvo;

/// The templates of what a course is manned with.
struct Garrison {
    Object& archer;
    Object& barrel;
    Object& coin;
};

/// Also stocks the pool.
Garrison AddGarrison(GoPool& pool);

}  // namespace ShieldGame
