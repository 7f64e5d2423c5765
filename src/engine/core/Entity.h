#pragma once

#include <cstdint>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Tarvo {

struct EntityId {
    std::uint32_t index = 0;  ///< 0 is "nothing".
    std::uint32_t generation = 0;

    bool operator==(const EntityId&) const = default;
};

/// Anything that a Ref can point to.
class Entity {
public:
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    EntityId Id() const { return id_; }

protected:
    Entity();
    /// Takes the id that a Redirection holds ready for the copy of `original`, or else a new one.
    Entity(const Entity& original);

private:
    EntityId id_;
};

/// Turns ids into entities. A slot's generation rises each time its entity dies, which empties every Ref to it.
class EntityTable {
public:
    /// While one exists, copying a Ref to one of its originals gives a Ref to that original's copy, made or not yet.
    class Redirection {
    public:
        explicit Redirection(const std::vector<const Entity*>& originals);
        Redirection(const Redirection&) = delete;
        Redirection& operator=(const Redirection&) = delete;
        ~Redirection();

    private:
        friend class EntityTable;
        std::unordered_map<std::uint32_t, EntityId> copies_;
    };

    static Entity* Find(EntityId id) {
        const Slot& slot = slots_[id.index];
        return slot.generation == id.generation ? slot.entity : nullptr;
    }
    static EntityId Redirect(EntityId id) { return redirection_ ? CopyOf(id) : id; }
    [[noreturn]] static void FailEmpty(EntityId id, const std::type_info& type);

private:
    friend class Entity;
    struct Slot {
        Entity* entity = nullptr;
        std::uint32_t generation = 0;
    };

    static EntityId Reserve();
    static EntityId CopyOf(EntityId id);

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> free_;
    static inline const Redirection* redirection_ = nullptr;
};

}  // namespace Tarvo
