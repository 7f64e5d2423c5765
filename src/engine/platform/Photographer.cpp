/*
 * Draws lists in an offscreen Display at a fixed width and reads them back as bitmaps, which
 * SavePng encodes and writes to a file.
 */
#include "engine/platform/Photographer.h"

#include <stb_image_write.h>

#include <fstream>

#include "engine/core/Error.h"
#include "engine/core/Screen.h"
#include "engine/platform/Display.h"

namespace Tarvo {

Photographer::Photographer(int width) : width_(width), display_(Display::OpenOffscreen()) {}

Photographer::~Photographer() = default;

Bitmap Photographer::Take(const DrawList& list) {
    // The height follows from the screen's shape: a screen twice as high as wide gives 540 by
    // 1080.
    const int height = RoundToInt(static_cast<float>(width_) * Screen::Height() / Screen::kWidth);
    return display_->Draw(list, {width_, height}).Read();
}

void SavePng(const Bitmap& picture, const std::filesystem::path& file) {
    // The bitmap's rows start at the bottom, while a PNG starts at the top.
    std::vector<Color8> topFirst;
    topFirst.reserve(picture.pixels.size());
    for (int y = picture.height - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width; ++x) topFirst.push_back(picture.At(x, y));
    }

    std::error_code ignored;  // Opening the file fails in its turn.
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::ofstream stream(file, std::ios::binary);
    // The encoder takes a plain function pointer, so the lambda cannot capture the stream and gets
    // it through `to`.
    const auto write = [](void* to, void* bytes, int count) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded =
        stbi_write_png_to_func(write, &stream, picture.width, picture.height, sizeof(Color8), topFirst.data(), 0) != 0;
    // Closing flushes what is still buffered, so a full disk may show up only here; the stream is
    // tested afterwards.
    stream.close();
    if (!encoded || !stream) Fail("cannot write the picture {}; choose a place that can be written to", file.string());
}

}  // namespace Tarvo
