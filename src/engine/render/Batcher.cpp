/*
 * Collects instances in the order they are added, then copies them into sorted_ so that those of a
 * batch lie side by side. Opaque copies with equal states share a batch, found through a hash
 * table; blended ones are sorted by turn and join a batch only if they follow it directly. The Add
 * methods return room for the caller to fill, Finish places the opaque and then the blended
 * instances, and Clear must come before the next round.
 */
#include "engine/render/Batcher.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace Tarvo {
namespace {

constexpr int kFree = -1;
constexpr std::size_t kSmallestTable = 256;

std::size_t Hash(const DrawState& state) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    // States that differ in other fields get the same hash; SlotFor tells them apart by comparing
    // them in full.
    const std::uint64_t key = reinterpret_cast<std::uintptr_t>(state.mesh) +
                              reinterpret_cast<std::uintptr_t>(state.texture) + static_cast<unsigned>(state.part);
    return static_cast<std::size_t>(key * kGoldenRatio >> 32);
}

Batch EmptyBatch(const DrawState& state, const MeshPtr& mesh, const Material& material) {
    return {state, mesh, material.texture, material.reflection};
}

}  // namespace

void Batcher::Clear() {
    staged_.clear();
    opaqueRuns_.clear();
    blendedRuns_.clear();
    opaque_.clear();
    blended_.clear();
    bins_.clear();
    // The table keeps its size, but its slots are indices into opaque_, which is now empty.
    std::ranges::fill(table_, kFree);
}

std::span<Instance> Batcher::AddOpaque(const DrawState& state, const MeshPtr& mesh, const Material& material,
                                       Passes passes, int count) {
    // At most half the slots are used, so a probe always reaches a free one: 256 slots become 512
    // once there are 128 batches. An empty table grows here too. This must come before SlotFor,
    // whose reference would not survive it.
    if (opaque_.size() * 2 >= table_.size()) GrowTable();
    int& batch = SlotFor(state);
    if (batch == kFree) {
        batch = Count(opaque_);
        opaque_.push_back(EmptyBatch(state, mesh, material));
        bins_.resize(bins_.size() + kPassKinds);
    }
    // A batch has a bin for each kind of pass; with three kinds, batch 2 has bins 6 to 8.
    const int bin = batch * kPassKinds + static_cast<int>(passes);
    bins_[bin] += count;
    opaqueRuns_.push_back({{Count(staged_), count}, bin});
    return Stage(count);
}

std::span<Instance> Batcher::AddBlended(const DrawState& state, const MeshPtr& mesh, const Material& material,
                                        Turn turn, int count) {
    blendedRuns_.push_back({{Count(staged_), count}, turn, EmptyBatch(state, mesh, material)});
    return Stage(count);
}

void Batcher::Finish() {
    if (sorted_.size() < staged_.size()) sorted_.resize(staged_.size());
    PlaceBlended(PlaceOpaque());
}

// The span must be filled before the next add, which may move staged_.
std::span<Instance> Batcher::Stage(int count) {
    for (int i = 0; i < count; ++i) staged_.emplace_back();
    return std::span(staged_).last(count);
}

int& Batcher::SlotFor(const DrawState& state) {
    for (std::size_t probe = Hash(state);; ++probe) {
        // The mask stands in for a remainder, which works because the table's size is a power of
        // two.
        int& slot = table_[probe & (table_.size() - 1)];
        if (slot == kFree || opaque_[slot].state == state) return slot;
    }
}

void Batcher::GrowTable() {
    table_.assign(std::max(table_.size() * 2, kSmallestTable), kFree);
    for (int i = 0; i < Count(opaque_); ++i) SlotFor(opaque_[i].state) = i;
}

/// A counting sort by bin. Returns how many instances it placed.
int Batcher::PlaceOpaque() {
    int next = 0;
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
        const auto bins = std::span(bins_).subspan(i * kPassKinds, kPassKinds);
        // Copies for both passes lie in the middle, so the two slices overlap and share them.
        // Counts of 2, 3 and 1 with next at 10 give seen {10, 5} and casting {12, 4}; the scan
        // then turns the bins into the starts 10, 12 and 15.
        const int pictureOnly = bins[0], both = bins[1], shadowOnly = bins[2];
        opaque_[i].seen = {next, pictureOnly + both};
        opaque_[i].casting = {next + pictureOnly, both + shadowOnly};
        std::exclusive_scan(bins.begin(), bins.end(), bins.begin(), next);
        next += pictureOnly + both + shadowOnly;
    }
    for (const auto& [staged, bin] : opaqueRuns_) {
        std::copy_n(staged_.begin() + staged.first, staged.count, sorted_.begin() + bins_[bin]);
        // The bin now points past this run, so the next run of the same bin follows it.
        bins_[bin] += staged.count;
    }
    return next;
}

void Batcher::PlaceBlended(int next) {
    // Lower orders come first, then greater depths. The staged position settles ties, since this
    // sort is not stable.
    std::ranges::sort(blendedRuns_, {}, [](const BlendedRun& run) {
        return std::tuple(run.turn.order, -run.turn.depth, run.staged.first);
    });
    for (BlendedRun& run : blendedRuns_) {
        // Merging with an earlier batch would break the sorted order, so states A, B, A make three
        // batches.
        if (blended_.empty() || blended_.back().state != run.batch.state) {
            blended_.push_back(std::move(run.batch));
            blended_.back().seen.first = next;
        }
        std::copy_n(staged_.begin() + run.staged.first, run.staged.count, sorted_.begin() + next);
        blended_.back().seen.count += run.staged.count;
        next += run.staged.count;
    }
}

}  // namespace Tarvo
