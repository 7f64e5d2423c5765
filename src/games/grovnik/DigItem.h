#pragma once

#include "engine/scene/Component.h"

namespace Tarvo {

/// A pickup, on a trigger tagged "Item".
class DigItem final : public Component {
public:
    enum class Type { Tank };

    Type type = Type::Tank;
    bool Activated = true;  ///< Cleared when it is taken.
};

}  // namespace Tarvo
