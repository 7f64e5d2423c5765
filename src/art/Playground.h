#pragma once

#include "art/panels/Layout.h"

/// What the stand-alone samples share, so that each needs to build only its subject.
namespace Tarvo::Art {

/// A tiled floor of this size with its top at y = 0, in a park. It is solid, and walled in unless told otherwise.
Object& AddPlayground(Vec2 size, bool walled = true);

/// The sample's name and the one line that says what input it takes, on a new canvas, which is returned.
Object& AddCaption(std::string_view title, std::string_view hint);

}  // namespace Tarvo::Art
