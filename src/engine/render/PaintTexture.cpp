/*
 * Bounds the queue by drawing its oldest stamp into the settled pixels, and raises the version
 * whenever those pixels change.
 */
#include "engine/render/PaintTexture.h"

namespace Tarvo {

void PaintTexture::Clear(Color fill) {
    std::ranges::fill(settled_.pixels, Color8(fill));
    queue_.clear();
    ++version_;
}

void PaintTexture::Add(Stamp stamp) {
    // Without triangles it would paint nothing, yet take up a place.
    if (stamp.corners.empty()) return;
    if (Count(queue_) == kMostQueued) {
        // Stamps blend over one another, so they must settle oldest first.
        queue_.front().DrawInto(settled_);
        queue_.pop_front();
        ++version_;
    }
    queue_.push_back(std::move(stamp));
}

Bitmap PaintTexture::Read() const {
    Bitmap painted = settled_;
    for (const Stamp& stamp : queue_) stamp.DrawInto(painted);
    return painted;
}

void PaintTexture::Settle(Bitmap painted) {
    settled_ = std::move(painted);
    queue_.clear();
    ++version_;
}

}  // namespace Tarvo
