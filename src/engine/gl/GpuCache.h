#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace Tarvo {

/// Keeps a Copy on the GPU of each Source that is drawn, for as long as the Source lives. A Source has a Version(), and
/// a Copy has Upload(const Source&).
template <class Source, class Copy>
class GpuCache {
public:
    /// Uploads the source first if it is new or has changed, which disturbs what is bound.
    Copy& Get(const std::shared_ptr<Source>& source) {
        Entry& entry = entries_[source.get()];
        // An expired entry is that of an earlier source at the same address.
        if (entry.source.expired() || entry.version != source->Version()) {
            entry.source = source;
            entry.version = source->Version();
            entry.copy.Upload(*source);
        }
        return entry.copy;
    }

    void ForgetDead() {
        std::erase_if(entries_, [](const auto& item) { return item.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<Source> source;
        std::uint32_t version = 0;
        Copy copy;
    };

    std::unordered_map<const Source*, Entry> entries_;
};

}  // namespace Tarvo
