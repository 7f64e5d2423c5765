#pragma once

#include "engine/scene/Component.h"

namespace SnakeGame {

using namespace Tarvo;

/// Marks an item that counts toward the level's goal. To be eaten it also needs a trigger tagged "Item".
class Apple final : public Component {};

}  // namespace SnakeGame
