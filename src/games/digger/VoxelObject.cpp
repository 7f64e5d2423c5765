/*
 * Bursts a model of cubes into blocks for the drill, or spends those blocks to raise one. OnStart
 * fixes the order of the voxels in `orders`, and Voxel(rank) reads the model's children through
 * it, so no child may join or leave the model while ranks are in use. A crash scatters the voxels
 * each frame until CrashCO hands them to Digger. Building goes on in OnFrame while `show` is set,
 * with its progress kept in Param1.
 */
#include "games/digger/VoxelObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <tuple>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "games/digger/Digger.h"

namespace Tarvo {

void VoxelObject::OnStart() {
    if (!trueModel) model = Owner().Child(Random().Int(0, Owner().ChildCount()));
    orders.resize(model->Children().size());
    std::iota(orders.begin(), orders.end(), 0);
    delays_.resize(orders.size());
    model->SetActive(true);
    Sort();
    if (show) return;

    // The voxel that is next to be placed shows already.
    current = StoredProgress();
    for (int i = 0; i < Count(orders); ++i) Voxel(i).SetActive(i <= current);
}

void VoxelObject::Sort() {
    std::ranges::stable_sort(orders, {}, [this](int index) {
        const Vec3 at = model->Child(index).LocalPosition();
        return sortType == SortType::yzx ? std::tuple(at.y, at.z, at.x) : std::tuple(at.z, at.x, at.y);
    });
}

// Clamped, as Param1 may not fit this model: with 200 voxels, a stored 250 counts as 200.
int VoxelObject::StoredProgress() const {
    return std::clamp(GameManager::Param1(), 0, Count(orders));
}

void VoxelObject::OnFrame() {
    if (Keys::Pressed(Key::C)) {
        Crash();
    } else if (Keys::Pressed(Key::S)) {
        Show();
    }
    if (isCrash) Scatter();
    if (trueModel && show) Build();
}

void VoxelObject::Crash() {
    if (std::exchange(spent_, true)) return;
    isCrash = true;
    // Explode sends each voxel along its own forward axis, so the random turn is also its
    // direction.
    for (Object* voxel : model->Children()) voxel->SetRotation(Random().Rotation());
    if (crashType == CrashType::Linear) Peel();
    StartRoutine(CrashCO());
}

// Each voxel begins to slide and to fall at the same moment, `dura3` times its rank from now. With
// distance 5, dist1 0.03 and dura3 0.003, rank 100 starts after 0.3 s and slides 5 - 3 = 2 toward
// -z.
void VoxelObject::Peel() {
    for (int i = 0; i < Count(orders); ++i) {
        const auto rank = static_cast<float>(i);
        Tween::MoveZ(Voxel(i), Voxel(i).Position().z - distance + dist1 * rank, dura4).Delayed(dura3 * rank);
        delays_[i] = Time::Now() + dura3 * rank;
    }
}

void VoxelObject::Scatter() const {
    for (int i = 0; i < Count(orders); ++i) {
        Object& voxel = Voxel(i);
        if (crashType == CrashType::Explode) {
            voxel.Move((voxel.Forward() * speed + kDown * gravity) * Time::Delta());
        } else if (delays_[i] < Time::Now()) {
            voxel.Move(kDown * (gravity * Time::Delta()));
        }
    }
}

Routine VoxelObject::CrashCO() {
    co_await Seconds(dura);
    // Scatter looks up every rank, so it has to stop before the model is emptied. AddBlock must
    // take its voxel out of the model, or the loop below would not end.
    isCrash = false;
    while (model->ChildCount() > 0) Digger::Instance().AddBlock(model->Child(0));
}

void VoxelObject::Build() {
    const Digger& digger = Digger::Instance();
    const auto complete = [this] { return current >= model->ChildCount(); };

    current = StoredProgress();
    for (int placed = 0; placed < step && !complete() && !digger.blocks.empty(); ++placed) PlaceVoxel(placed);
    GameManager::SetParam1(current);

    if (complete()) StartRoutine(ShowEndCO());
    // Running out of blocks ends the attempt as a success too; Param1 keeps what stands for the
    // next one.
    if (complete() || digger.blocks.empty()) {
        show = false;
        digger.score->SetText("");
        GameManager::ChangePhase(GamePhase::SUCCESS);
    }
}

void VoxelObject::PlaceVoxel(int placedThisFrame) {
    Object& voxel = Voxel(current++);
    // Read before the lift, since the tween has to bring the voxel back here.
    const Vec3 place = voxel.Position();
    voxel.SetActive(true);
    voxel.Move(kUp * height);
    Digger::Instance().UseBlocks(voxel.Position());
    Tween::Sequence(voxel)
        .Then(Tween::Move(voxel, place, dura2 + dura1 * static_cast<float>(placedThisFrame)))
        .Then(Tween::PunchScale(voxel, Vec3(3), 0.5f));
    score->SetText(PercentText(current, model->ChildCount()));
}

std::string VoxelObject::PercentText(int standing, int total) {
    return fmt::format("{:.2f}%", static_cast<float>(standing) / static_cast<float>(total) * 100);
}

Routine VoxelObject::ShowEndCO() {
    co_await Seconds(1);
    model->SetActive(false);
    trueModel->SetActive(true);
    Tween::PunchScale(*trueModel, kOne, 1);
    current = 0;
    GameManager::SetParam1(0);
    GameManager::SetParam2(SaturatingAdd(GameManager::Param2(), 1));
}

Routine VoxelObject::ShowCO() {
    for (int i = 0; i < model->ChildCount(); ++i) {
        ++current;
        model->Child(i).SetActive(true);
        co_await Seconds(0.001f);
    }
}

}  // namespace Tarvo
