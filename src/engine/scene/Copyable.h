#pragma once

#include <unordered_map>

#include "engine/scene/SceneObject.h"

namespace huevella {

/// Which object or component became which in one `SceneObject::Copy`.
class CopyMap {
public:
    void Record(const Owner& original, Owner& copy) { copies[&original] = &copy; }

    /// Points the handle at its target's copy. One that points outside the copied tree stays.
    template <class T>
    void Relink(Handle<T>& handle) const {
        const auto copy = copies.find(handle.Get());
        if (copy != copies.end()) handle = static_cast<T*>(copy->second);
    }

    template <class T>
    void Relink(std::vector<Handle<T>>& handles) const {
        for (auto& handle : handles) Relink(handle);
    }

private:
    std::unordered_map<const Owner*, Owner*> copies;
};

/// The base of a component `T` that can be copied with its object, by its copy constructor.
template <class T, class Base = Component>
class Copyable : public Base {
protected:
    Component& AddCopyTo(SceneObject& target) const override {
        return target.Add<T>(static_cast<const T&>(*this));
    }
};

}  // namespace huevella
