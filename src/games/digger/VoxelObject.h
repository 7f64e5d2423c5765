#pragma once

#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/WorldLabel.h"

namespace Tarvo {

/// A model of small cubes, in one of two roles. An item bursts when the drill hits it, and its voxels become blocks.
/// A sculpture, which has a `trueModel`, is built from those blocks over several attempts: Param1 holds how many of its
/// voxels stand, and Param2 how many sculptures have been finished.
class VoxelObject final : public Component {
public:
    enum class CrashType { Explode, Linear };
    /// The axes by which voxels are ordered, the most telling first.
    enum class SortType { yzx, zxy };

    SortType sortType = SortType::yzx;
    Ref<Object> model;  ///< The parent of the voxels. An item picks one of its own children.
    bool show = false;  ///< Set from the start on an item; on a sculpture, while it is being built.

    // ---- Bursting

    CrashType crashType = CrashType::Explode;
    float dura = 1;        ///< Until the voxels become blocks.
    float gravity = 10;    ///< A steady speed of falling.
    float speed = 3;       ///< Explode: outward.
    float distance = 20;   ///< Linear: how far the first voxel slides toward -z,
    float dist1 = 0.01f;   ///< how much less each next one,
    float dura3 = 0.001f;  ///< how much later,
    float dura4 = 0.2f;    ///< and how long a slide takes.
    bool isCrash = false;

    // ---- Building

    Ref<Object> trueModel;  ///< Takes the place of the voxels once they all stand.
    Ref<WorldLabel> score;
    int step = 10;       ///< Voxels per frame.
    float height = 30;   ///< From which a voxel drops into place,
    float dura2 = 0.1f;  ///< how long that takes,
    float dura1 = 0.1f;  ///< and how much longer for each next one in the same frame.
    int current = 0;     ///< Voxels standing.

    std::vector<int> orders;  ///< The indexes of the model's children, in the order of building and peeling.

    void Show() { show = true; }
    /// Does nothing the second time.
    void Crash();
    void Sort();
    /// Reveals the voxels one by one in the order of the tree, for free.
    Routine ShowCO();
    /// "85.00%".
    static std::string PercentText(int standing, int total);

    void OnStart() override;
    void OnFrame() override;

private:
    Object& Voxel(int rank) const { return model->Child(orders[rank]); }
    int StoredProgress() const;
    void Peel();
    void Scatter() const;
    Routine CrashCO();
    void Build();
    void PlaceVoxel(int placedThisFrame);
    Routine ShowEndCO();

    std::vector<float> delays_;  ///< Linear: the game time at which each voxel starts to fall.
    bool spent_ = false;
};

}  // namespace Tarvo
