#pragma once

#include <span>
#include <vector>

#include "engine/render/Batch.h"

namespace Tarvo {

/// Sorts instances into as few draw calls as it can. It keeps its memory from frame to frame.
class Batcher {
public:
    /// The passes that an opaque instance is in. A batch is laid out in this order, so each pass draws one run of it.
    enum class Passes { Picture, Both, Shadow };

    /// When a blended surface is drawn: by rising order, then by falling depth.
    struct Turn {
        int order = 0;
        float depth = 0;
    };

    void Clear();

    /// These two make room for `count` instances, which the caller fills in before it adds more.
    std::span<Instance> AddOpaque(const DrawState& state, const MeshPtr& mesh, const Material& material, Passes passes,
                                  int count);
    std::span<Instance> AddBlended(const DrawState& state, const MeshPtr& mesh, const Material& material, Turn turn,
                                   int count);

    /// Makes the three lists below.
    void Finish();

    std::span<const Batch> Opaque() const { return opaque_; }
    /// In the order in which to draw them.
    std::span<const Batch> Blended() const { return blended_; }
    std::span<const Instance> Instances() const { return {sorted_.data(), staged_.size()}; }

private:
    static constexpr int kPassKinds = 3;

    struct OpaqueRun {
        Slice staged;
        int bin = 0;  ///< Batch and Passes in one number.
    };
    struct BlendedRun {
        Slice staged;
        Turn turn;
        Batch batch;
    };

    std::span<Instance> Stage(int count);
    int& SlotFor(const DrawState& state);
    void GrowTable();
    int PlaceOpaque();
    void PlaceBlended(int next);

    std::vector<Instance> staged_, sorted_;
    std::vector<OpaqueRun> opaqueRuns_;
    std::vector<BlendedRun> blendedRuns_;
    std::vector<Batch> opaque_, blended_;
    std::vector<int> bins_;   ///< How many instances each holds; while they are placed, where the next one goes.
    std::vector<int> table_;  ///< Indices into `opaque_`, hashed by state with linear probing.
};

}  // namespace Tarvo
