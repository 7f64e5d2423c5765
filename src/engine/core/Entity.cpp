/*
 * Gives each entity a slot in a static table from construction to destruction, and reuses freed
 * slots under a new generation. For copying a group, a Redirection reserves the ids of all copies
 * first, so references within the group can be translated before their targets exist.
 */
#include "engine/core/Entity.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/Error.h"

namespace Tarvo {

// Slot 0 exists from the start and is never handed out, so the id 0 finds null.
std::vector<EntityTable::Slot> EntityTable::slots_(1);
std::vector<std::uint32_t> EntityTable::free_;

Entity::Entity() : id_(EntityTable::Reserve()) {
    EntityTable::slots_[id_.index].entity = this;
}

Entity::Entity(const Entity& original) : id_(EntityTable::Redirect(original.id_)) {
    // An unchanged id means that no copy was planned, and two entities must not share a slot.
    if (id_ == original.id_) id_ = EntityTable::Reserve();
    EntityTable::slots_[id_.index].entity = this;
}

Entity::~Entity() {
    // Once slot 5 moves from generation 0 to 1, an old id {5, 0} no longer matches, even after the
    // slot is reused.
    EntityTable::slots_[id_.index] = {nullptr, id_.generation + 1};
    EntityTable::free_.push_back(id_.index);
}

EntityTable::Redirection::Redirection(const std::vector<const Entity*>& originals) {
    copies_.reserve(originals.size());
    for (const Entity* original : originals) copies_[original->Id().index] = Reserve();
    // Only one may exist at a time, as the destructor sets this to null and does not restore an
    // earlier one.
    redirection_ = this;
}

EntityTable::Redirection::~Redirection() {
    redirection_ = nullptr;
}

EntityId EntityTable::Reserve() {
    if (free_.empty()) {
        slots_.emplace_back();
        return {static_cast<std::uint32_t>(slots_.size() - 1), 0};
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    return {index, slots_[index].generation};
}

EntityId EntityTable::CopyOf(EntityId id) {
    const auto copy = redirection_->copies_.find(id.index);
    // A stale id may share its slot with one of the originals.
    return copy != redirection_->copies_.end() && Find(id) ? copy->second : id;
}

void EntityTable::FailEmpty(EntityId id, const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    Fail("used a reference to a {} that {}", name ? name.get() : type.name(),
         id.index == 0 ? "was never set" : "has been destroyed");
}

}  // namespace Tarvo
