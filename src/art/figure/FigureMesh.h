#pragma once

#include "art/figure/Outfit.h"
#include "engine/render/Mesh.h"

namespace Tarvo::Art {

/// A piece of an outfit, or the whole dressed figure.
enum class Garment { Whole, Top, Pants, Hair, Hat, Shoes, Brows };

/// Skinned to kSkeleton, and shared by all who ask for the same.
MeshPtr FigureMesh(const Outfit& outfit, Garment garment = Garment::Whole);

}  // namespace Tarvo::Art
