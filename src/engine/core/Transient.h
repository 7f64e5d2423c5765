#pragma once

namespace Tarvo {

/// Running state of a component that a copy of the component must not inherit: the copy starts from T().
template <class T>
struct Transient : T {
    Transient() = default;
    Transient(const Transient&) : T() {}
    Transient& operator=(const Transient&) = delete;
    ~Transient() = default;
    using T::operator=;
};

}  // namespace Tarvo
