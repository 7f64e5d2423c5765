/*
 * Samples the curve lazily: an edit drops the sampled path, and the next request rebuilds it.
 */
#include "gameplay/paths/Spindra.h"

namespace Tarvo {

const VertexPath& Spindra::path() const {
    if (!sampled_) sampled_.emplace(bezier_, Owner());
    return *sampled_;
}

BezierPath& Spindra::EditBezierPath() {
    sampled_.reset();
    return bezier_;
}

}  // namespace Tarvo
