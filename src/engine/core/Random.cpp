/*
 * Derives every random value from Next, so a seed fixes the whole sequence, and adding or removing
 * a draw shifts all that follow. Random gives the shared generator, which SeedRandom restarts.
 */
#include "engine/core/Random.h"

#include "engine/core/Service.h"

namespace Tarvo {
namespace {

struct RulesGenerator : Generator {};

}  // namespace

// A counter run through a strong mixer, so neighbouring seeds give unrelated numbers from the first draw on.
std::uint32_t Generator::Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ (bits >> 31)) >> 32);
}

int Generator::Int(int low, int high) {
    // Returns without a draw, so the sequence does not advance.
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Scales 32 bits to the span, leaving out `high`: for 0 to 6, a draw of 0x80000000 gives 3 and
    // the largest gives 5.
    return static_cast<int>(low + static_cast<std::int64_t>((Next() * span) >> 32));
}

float Generator::Float(float low, float high) {
    constexpr float kLargest = (1 << 24) - 1;
    // A float holds 24 bits exactly, and dividing by the largest such number lets both ends come
    // up.
    return std::lerp(low, high, static_cast<float>(Next() >> 8) / kLargest);
}

Vec2 Generator::InCircle() {
    const float angle = Float(0, 360);
    // The root spreads points evenly by area: a quarter of them fall within half the radius.
    return Vec2(CosDeg(angle), SinDeg(angle)) * std::sqrt(Float());
}

Vec3 Generator::InSphere() {
    const Vec3 direction = OnSphere();
    return direction * std::cbrt(Float());
}

Vec3 Generator::OnSphere() {
    // Slices of a sphere of equal height have equal area, so an even `y` gives an even spread.
    const float y = Float(-1, 1), angle = Float(0, 360), radius = std::sqrt(1 - y * y);
    return {radius * CosDeg(angle), y, radius * SinDeg(angle)};
}

Quat Generator::Rotation() {
    const Quat heading = RotationBetween(kForward, OnSphere());
    // The twist about the forward axis applies first, then the turn toward the random direction.
    return heading * AngleAxis(Float(0, 360), kForward);
}

Generator& Random() {
    return Service<RulesGenerator>();
}

void SeedRandom(std::uint64_t seed) {
    Random() = Generator(seed);
}

}  // namespace Tarvo
