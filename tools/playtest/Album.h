#pragma once

#include <filesystem>
#include <optional>

#include "framework/GameManager.h"

namespace Tarvo::Playtest {

/// Decides which frames are worth a picture: one a second, each change of phase, and the result screen.
class Album {
public:
    explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Call once for each frame drawn. The names sort in order of time: "0012-9.35s-SUCCESS.png".
    std::optional<std::filesystem::path> FileForFrame(double seconds);

private:
    bool HasResultSettled(double seconds);

    std::filesystem::path folder_;
    int taken_ = 0;
    double nextSecond_ = 1;
    std::optional<GamePhase> phase_;
    std::optional<double> resultDue_;
};

}  // namespace Tarvo::Playtest
