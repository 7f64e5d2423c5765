#include "engine/softbody/Shell.h"

#include <numeric>

namespace Tarvo {
namespace {

constexpr float kLongestStep = 0.01f;
/// In radii per second. It keeps a hail of hits from turning the shell inside out.
constexpr float kTopSpeed = 7;
/// From the centre. Without the second, a shell that is wedged would spread without end.
constexpr float kLeastRoom = 0.55f, kWidestBulge = 1.5f;
/// A shell that is crushed further, or turned inside out, makes straight for the sphere.
constexpr float kLeastVolume = 0.4f;
/// How much of a wall's push the whole shell takes. The rest flattens only the side that touches.
constexpr float kSharedPress = 0.75f;

SkinWeights WeightsAt(Vec3 direction) {
    const auto distance = [direction](int particle) { return Distance(Shell::Rest()[particle], direction); };
    std::array<std::uint8_t, Shell::kParticles> nearest{};
    std::iota(nearest.begin(), nearest.end(), 0);
    std::ranges::sort(nearest, {}, distance);

    // Measured against the fifth nearest, a weight is zero by the time its particle drops out, so no seam shows.
    SkinWeights skin;
    for (int i = 0; i < 4; ++i) {
        skin.bones[i] = nearest[i];
        skin.weights[i] = distance(nearest[4]) - distance(nearest[i]) + 1e-5f;
    }
    skin.weights /= glm::dot(skin.weights, Vec4(1));
    return skin;
}

}  // namespace

const Shell::Points& Shell::Rest() {
    static const Points rest = [] {
        Points points;
        int count = 0;
        for (int cell = 0; cell < 27; ++cell) {
            const Vec3 direction(glm::ivec3(cell % 3, cell / 3 % 3, cell / 9) - 1);
            if (direction != kZero) points[count++] = Normalized(direction);
        }
        return points;
    }();
    return rest;
}

void Shell::Skin(MeshData& mesh) {
    mesh.skin.clear();
    for (const Vertex& vertex : mesh.vertices) mesh.skin.push_back(WeightsAt(Normalized(vertex.position)));
}

glm::mat3 Shell::Stretch() const {
    // The rest positions are spread alike along every axis, which reduces the least-squares fit to this sum.
    const Points& rest = Rest();
    glm::mat3 sum(0);
    for (int i = 0; i < kParticles; ++i) sum += glm::outerProduct(positions_[i], rest[i]);
    return sum * (3.0f / kParticles);
}

void Shell::Advance(float seconds) {
    const int steps = CeilToInt(seconds / kLongestStep);
    for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void Shell::Step(float seconds) {
    const glm::mat3 stretch = Stretch();
    const float volume = glm::determinant(stretch);
    const glm::mat3 sameVolume = volume < kLeastVolume ? glm::mat3(1) : stretch / std::cbrt(volume);
    const glm::mat3 goal = glm::mat3(1 - options_.pliancy) + sameVolume * options_.pliancy;
    const float kept = 1 - DampFactor(options_.damping, seconds);
    const Points& rest = Rest();
    for (int i = 0; i < kParticles; ++i) {
        const Vec3 pull = (goal * rest[i] - positions_[i]) * options_.stiffness;
        velocities_[i] = ClampLength((velocities_[i] + pull * seconds) * kept, kTopSpeed);
        positions_[i] += velocities_[i] * seconds;
    }
}

void Shell::Press(Vec3 normal, float room) {
    room = std::max(room, kLeastRoom);
    float reach = 0;
    for (const Vec3& position : positions_) reach = std::max(reach, -Dot(position, normal));
    if (reach <= room) return;

    const float flatter = Lerp(1, room / reach, kSharedPress);
    const float wider = 1 / std::sqrt(flatter);
    for (Vec3& position : positions_) {
        const float height = Dot(position, normal);
        position = ClampLength((position - normal * height) * wider, kWidestBulge) +
                   normal * std::max(height * flatter, -room);
    }
}

void Shell::Squash(Vec3 axis, float speed) {
    for (int i = 0; i < kParticles; ++i) {
        const Vec3 along = axis * Dot(Rest()[i], axis);
        velocities_[i] += ((Rest()[i] - along) * 0.5f - along) * speed;
    }
}

void Shell::Dent(Vec3 side, float speed) {
    for (int i = 0; i < kParticles; ++i) velocities_[i] -= side * (speed * InverseLerp(0.4f, 1, Dot(Rest()[i], side)));
}

}  // namespace Tarvo
