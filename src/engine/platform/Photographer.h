#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

namespace Tarvo {

class Display;

/// Draws pictures without a display. Starting one takes a while, so keep it for as long as there are pictures to take.
class Photographer {
public:
    static constexpr int kDefaultWidth = 540;

    /// Pictures are `width` pixels wide and have the screen's shape. Fails when there is no OpenGL ES 3.
    explicit Photographer(int width = kDefaultWidth);
    ~Photographer();

    Bitmap Take(const DrawList& list);

private:
    int width_;
    std::unique_ptr<Display> display_;
};

/// Makes the file's folder if need be. Fails when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace Tarvo
