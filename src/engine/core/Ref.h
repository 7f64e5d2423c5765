#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/core/Entity.h"

namespace Tarvo {

/// A safe reference to an object or a component. It reads as empty once its target is destroyed, and using an empty
/// one is an Error. When a subtree is copied, the Refs inside it that point into it point into the copy.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? target->Id() : EntityId{}) {}
    Ref(T& target) : id_(target.Id()) {}
    Ref(const Ref& other) noexcept : id_(EntityTable::Redirect(other.id_)) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : id_(other.Id()) {}
    Ref& operator=(const Ref&) = default;
    ~Ref() = default;

    /// Null when empty. Good until the end of the frame, when destruction happens.
    T* Get() const { return static_cast<T*>(EntityTable::Find(id_)); }

    T& operator*() const {
        Entity* target = EntityTable::Find(id_);
        if (!target) [[unlikely]]
            EntityTable::FailEmpty(id_, typeid(T));
        return *static_cast<T*>(target);
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return EntityTable::Find(id_) != nullptr; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return EntityTable::Find(a.id_) == EntityTable::Find(b.id_); }

    EntityId Id() const { return id_; }

private:
    EntityId id_;
};

}  // namespace Tarvo
