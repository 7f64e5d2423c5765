#pragma once

#include <vector>

#include "framework/Singleton.h"

namespace Tarvo {

/// Reusable copies of templates, by the template's index. A copy goes back to the pool by being deactivated, and is
/// handed out again with the parent and pose it was left with.
class GoPool final : public Singleton<GoPool> {
public:
    std::vector<Ref<Object>> goPrefabs;
    std::vector<int> initCount;  ///< Copies made in advance, per template.
    float dura = 1;              ///< Seconds after which an auto-hidden copy is deactivated.

    /// For scene building: puts a template at `index`.
    GoPool& Stock(int index, Object& prefab, int count);

    /// An active copy; the pool grows when all are in use. The auto-hide timer runs out whatever has happened to the
    /// copy meanwhile, a second hand-out included.
    Object& GetGO(int index, bool autoHide);

    void OnStart() override;

private:
    Object& AddCopy(int index);
    Routine RecycleGO(Ref<Object> copy) const;

    std::vector<std::vector<Ref<Object>>> pools_;
};

}  // namespace Tarvo
