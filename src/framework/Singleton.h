#pragma once

#include "engine/scene/Scene.h"

namespace Tarvo {

/// The base of a component T that a scene has one of. Of several, the one created last is the instance.
/// A subclass that overrides OnCreate calls this one first.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    using Base::Base;

    /// Never fails: a scene without a T is given a blank one, none of whose references are set.
    static T& Instance() {
        if (!Existing()) Service<Registry>().instance = Scene::Add("Singleton").Add<T>();
        return *Service<Registry>().instance;
    }

    /// Empty when the scene has none.
    static Ref<T> Existing() {
        Ref<T>& instance = Service<Registry>().instance;
        if (!instance) instance = Scene::Find<T>();
        return instance;
    }

    void OnCreate() override {
        Service<Registry>().instance = static_cast<T*>(this);
        Base::OnCreate();
    }

private:
    struct Registry {
        Ref<T> instance;
    };
};

}  // namespace Tarvo
