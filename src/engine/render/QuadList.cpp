/*
 * Gathers quads in drawing order, where each batch is an unbroken run of them.
 */
#include "engine/render/QuadList.h"

namespace Tarvo {

void QuadList::Add(const Quad& quad, const QuadState& state, const TexturePtr& texture) {
    if (!FitsLastBatch(state, texture)) batches_.push_back({.state = state, .first = Count(quads_)});
    Batch& batch = batches_.back();
    // A batch begun by plain shapes adopts the texture of the first picture to join it.
    if (texture) batch.texture = texture;
    ++batch.count;
    quads_.push_back(quad);
}

void QuadList::Clear() {
    quads_.clear();
    batches_.clear();
}

bool QuadList::FitsLastBatch(const QuadState& state, const TexturePtr& texture) const {
    if (batches_.empty()) return false;
    const Batch& last = batches_.back();
    // Only the last batch is tried, because joining an earlier one would change the blending
    // order.
    return last.state == state && (!texture || !last.texture || last.texture == texture);
}

}  // namespace Tarvo
