// The blocks that the Digger carries: gaining, spending and losing them.

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/tweens/Tween.h"
#include "framework/GameManager.h"
#include "framework/ui/InGameUI.h"
#include "games/digger/Digger.h"

namespace Tarvo {
namespace {

constexpr float kSecondsPerLayer = 0.07f;
constexpr float kSpendSeconds = 0.3f;
constexpr int kBombPercent = 40;
// In whole numbers, 250 blocks lose 100 and the run goes on; 249 would lose 99, which is fatal.
constexpr int kLeastSurvivableLoss = 100;

}  // namespace

void Digger::AddBlock(Object& block) {
    // Slots are counted from 1, so the first cart's corner stays empty.
    const int slot = Count(blocks) + 1;
    const int perLayer = stackSize.x * stackSize.z;
    const int perCart = perLayer * stackSize.y;
    // With a stackSize of (3, 2, 3), 9 go to a layer and 18 to a cart: slot 32 is in cart 1, layer
    // 1, column 2, row 1. Two carts hold 35 blocks, since slot 36 would need a third.
    if (slot / perCart >= Count(carts)) {
        block.SetParent(nullptr);
        block.Destroy();
        return;
    }

    blocks.emplace_back(block);
    ShowCount();
    const int inLayer = slot % perLayer;
    const Vec3 cell(inLayer % stackSize.x, slot % perCart / perLayer, inLayer / stackSize.z);
    const Vec3 place = gap * WithX(cell, cell.x - 0.5f * static_cast<float>(stackSize.x));
    // The move below is in local space, so the block must belong to its cart first.
    block.SetParent(carts[slot / perCart]->Owner());
    block.SetLocalRotation(kNoRotation);
    Tween::Sequence(block)
        .Then(Tween::MoveLocal(block, place, dura + kSecondsPerLayer * cell.y))
        .Then(Tween::PunchScale(block, Vec3(1.5f), 0.5f));
}

void Digger::UseBlocks(Vec3 position) {
    if (blocks.empty()) return;
    // Must come before TakeBlock, which removes the front block from the deque. The destruction is
    // delayed by the same kSpendSeconds, which leaves time for the flight.
    Tween::Move(*blocks.front(), position, kSpendSeconds);
    if (useCount == 0 && Count(blocks) >= 2) TakeBlock();
    for (int i = 0; i < useCount && !blocks.empty(); ++i) TakeBlock();
}

void Digger::TakeBlock() {
    blocks.front()->Destroy(kSpendSeconds);
    blocks.pop_front();
    ShowCount();
    if (blocks.empty()) score->SetText("");
}

void Digger::DeleteBlocks() {
    int lost = Count(blocks) * kBombPercent / 100;
    if (lost < kLeastSurvivableLoss) {
        GameManager::ChangePhase(GamePhase::FAILURE);
        Owner().Child(0).SetActive(false);
        lost = Count(blocks);
    }
    InGameUI::Instance().ShowAddScore(fmt::format("-{}", lost));

    delBlocks_.clear();
    for (int i = 0; i < lost; ++i) {
        // Takes the newest blocks, from the back, whereas UseBlocks spends from the front.
        delBlocks_.emplace_back(blocks.back())->SetRotation(Random().Rotation());
        blocks.pop_back();
    }
    ShowCount();
    StartRoutine(DeleteBlocksCO());
}

Routine Digger::DeleteBlocksCO() {
    // OnFrame pushes the thrown blocks by way of delBlocks_, so they stay listed during this wait.
    co_await Seconds(1);
    for (const Ref<Object>& block : delBlocks_) block->SetActive(false);
    delBlocks_.clear();
}

void Digger::ShowCount() const {
    score->SetText(std::to_string(blocks.size()));
}

}  // namespace Tarvo
