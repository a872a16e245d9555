#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace huevella {

/// Takes over where an object lies in its parent's XY plane, as a rectangle's anchors do.
class Placement {
public:
    virtual Vec2 LocalXY() const = 0;
    virtual void SetLocalXY(Vec2 position) = 0;
    /// The object or an ancestor was moved, resized or given another parent.
    virtual void OnPlacementChanged() = 0;

protected:
    ~Placement() = default;
};

/// A named place in the scene's tree that carries components. The scene owns it: keep a
/// `Handle<SceneObject>`, and a plain reference only within a frame.
class SceneObject final : public Owner {
public:
    /// A new active object at the root of the scene.
    static SceneObject& Create(std::string name = {});
    /// A new active object as the last child, on this one's layer.
    SceneObject& CreateChild(std::string name = {});
    /// A copy with all its children and components, at the root of the scene.
    SceneObject& Copy() const;

    /// Takes it and its children away at the end of the frame.
    void Destroy();
    void DestroyChildren();
    /// True from `Destroy` on, an ancestor's too.
    bool IsBeingDestroyed() const;

    /// Lets its root outlive scene changes, until that is given a parent.
    void KeepAcrossScenes();

    std::string name;
    Layer layer = Layer::Default;

    /// Its own switch, and whether those of all its ancestors are on as well.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);

    // The tree

    enum class Keep { WorldPlace, LocalPlace };

    SceneObject* Parent() const { return parent; }
    /// Makes it the last child of `newParent`, or a root when that is null.
    void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPlace);
    const std::vector<SceneObject*>& Children() const { return children; }
    void MoveToLastSibling();
    /// The first descendant with that name, depth first, or null.
    SceneObject* FindChild(std::string_view childName) const;

    // Its place. Angles are degrees, anticlockwise about Z, and read from 0 up to 360.

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    void SetLocalAngles(Vec3 degrees);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 Angles() const;
    void SetAngles(Vec3 degrees);
    /// Its scale times those of its ancestors.
    Vec3 WorldScale() const;

    const Mat4& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    /// Zero where a scale of 0 leaves no answer.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Hands the local X and Y to `newPlacement`, one of its own components; null takes them back.
    void SetPlacement(Placement* newPlacement);
    /// Tells this object and its descendants that where they lie must be worked out anew.
    void InvalidatePlacement();

    // Components

    /// Adds a component. Its callbacks begin at once, unless this happens inside `Wire`, a scene's
    /// builder or a template, or the object is inactive.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// Its first component of that type, or null.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The same, but throws when there is none.
    template <class T>
    T& Get() const {
        if (T* found = Find<T>()) return *found;
        ThrowMissing(typeid(T));
    }

    /// The nearest one on this object or an ancestor, or null.
    template <class T>
    T* FindAbove() const {
        if (T* found = Find<T>()) return found;
        return parent ? parent->FindAbove<T>() : nullptr;
    }

    /// Those on this object and its descendants, active or not, depth first.
    template <class T>
    std::vector<T*> FindAllBelow() const {
        std::vector<T*> all;
        VisitComponents([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class World;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void VisitComponents(const std::function<void(Component&)>& visit) const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& affected);
    SceneObject& CopyTree(SceneObject* copyParent, CopyMap& copies) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    Placement* placement = nullptr;
    mutable Mat4 localToWorld{1};
    mutable bool localToWorldKnown = false;

    bool active = true;
    bool activeInScene = true;
    bool kept = false;
    bool doomed = false;
};

/// Runs `build` with the callbacks of the components that it adds held back. Afterwards they are
/// created and enabled in the order they were added.
void Wire(const std::function<void()>& build);

}  // namespace huevella
