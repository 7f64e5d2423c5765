/*
 * Hands out copies of templates and reuses those that have been deactivated. Stock registers the
 * templates, OnStart makes the first copies, and GetGO looks for an inactive one before it makes
 * another. A copy's active flag is the one record of whether it is in use.
 */
#include "framework/GoPool.h"

#include "engine/core/Error.h"

namespace Tarvo {

GoPool& GoPool::Stock(int index, Object& prefab, int count) {
    // Grows the table but never shrinks it. Stocking index 3 first leaves slots 0 to 2 without a
    // template and with a count of 0, so OnStart skips them.
    goPrefabs.resize(std::max(Count(goPrefabs), index + 1));
    initCount.resize(goPrefabs.size());
    goPrefabs[index] = prefab;
    initCount[index] = count;
    return *this;
}

void GoPool::OnStart() {
    pools_.resize(goPrefabs.size());
    for (int index = 0; index < Count(goPrefabs); ++index) {
        for (int i = 0; i < initCount.at(index); ++i) AddCopy(index);
    }
}

Object& GoPool::GetGO(int index, bool autoHide) {
    if (index < 0 || index >= Count(goPrefabs) || !goPrefabs[index])
        Fail("the pool has no template at index {}", index);
    // GetGO may run before OnStart, or after more templates were added, when the pools are still
    // too few.
    pools_.resize(goPrefabs.size());

    std::vector<Ref<Object>>& pool = pools_[index];
    // Some games destroy what they were handed.
    std::erase_if(pool, [](const Ref<Object>& copy) { return !copy; });
    const auto idle = std::ranges::find_if(pool, [](const Ref<Object>& copy) { return !copy->IsActive(); });
    Object& copy = idle != pool.end() ? **idle : AddCopy(index);
    copy.SetActive(true);
    if (autoHide) StartRoutine(RecycleGO(copy));
    return copy;
}

Object& GoPool::AddCopy(int index) {
    Object& copy = goPrefabs[index]->Copy(Owner());
    // Left inactive, a copy made in advance counts as idle for GetGO.
    copy.SetActive(false);
    pools_[index].emplace_back(copy);
    return copy;
}

Routine GoPool::RecycleGO(Ref<Object> copy) const {
    co_await Seconds(dura);
    // The copy may have been destroyed during the wait, which empties the reference.
    if (copy) copy->SetActive(false);
}

}  // namespace Tarvo
