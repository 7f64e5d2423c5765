#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"

namespace Tarvo {

/// Pixels in memory, bottom row first.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color8> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Color fill = kClear)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Color8& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color8 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

struct TextureOptions {
    bool repeat = false;
    bool mipmaps = true;
    bool smooth = true;
};

/// A Bitmap that can be drawn.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {}) : bitmap_(std::move(bitmap)), options_(options) {}

    const Bitmap& Pixels() const { return bitmap_; }
    const TextureOptions& Options() const { return options_; }
    /// Rises with every change; the renderer uploads the texture again when it has.
    std::uint32_t Version() const { return version_; }

    void Edit(const auto& change) {
        change(bitmap_);
        ++version_;
    }

private:
    Bitmap bitmap_;
    TextureOptions options_;
    std::uint32_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

inline TexturePtr MakeTexture(Bitmap bitmap, TextureOptions options = {}) {
    return std::make_shared<Texture>(std::move(bitmap), options);
}

/// A texture for Camera::target. What is drawn into it stays with the renderer: Pixels() does not show it.
inline TexturePtr MakeRenderTexture(int width, int height) {
    return MakeTexture(Bitmap(width, height), {.mipmaps = false});
}

}  // namespace Tarvo
