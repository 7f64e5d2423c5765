#pragma once

#include <deque>
#include <memory>

#include "engine/render/Stamp.h"

namespace Tarvo {

/// A render texture that is painted into: settled pixels, and a queue of stamps that go on top of them.
///
/// A renderer runs each stamp once on its own copy, and settles the queue when it is half full by reading that copy
/// back. If none comes by, a full queue settles its oldest stamp on the processor. So the value is always whole and
/// bounded, however few frames are drawn, and copying it copies the paint.
class PaintTexture {
public:
    static constexpr int kMostQueued = 512;

    PaintTexture(int size, Color fill) : settled_(size, size, fill) {}

    void Clear(Color fill);
    void Add(Stamp stamp);

    /// With every stamp in it. This is slow: it is for tests and tools.
    Bitmap Read() const;

    // ---- For renderers

    const Bitmap& Settled() const { return settled_; }
    const std::deque<Stamp>& Queue() const { return queue_; }
    /// Rises when the settled pixels change. Until then the queue only grows.
    std::uint32_t Version() const { return version_; }
    /// Takes pixels that have the whole queue in them, and empties it.
    void Settle(Bitmap painted);

private:
    Bitmap settled_;
    std::deque<Stamp> queue_;
    std::uint32_t version_ = 1;
};

using PaintTexturePtr = std::shared_ptr<PaintTexture>;

}  // namespace Tarvo
