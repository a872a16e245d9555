#pragma once

#include "engine/scene/Scenes.h"

namespace huevella {

/// The base of a component `T` of which there is one for the whole run. The first stays, and a
/// newcomer destroys its own object.
template <class T>
class Singleton : public Component {
public:
    /// The one that is registered, else one in the scene, else a new one.
    static T& Instance() {
        if (!_instance) _instance = Scenes::FindComponent<T>();
        if (!_instance) _instance = SceneObject::Create().Add<T>();
        return *_instance;
    }

    /// The one that is registered, or null. It makes none, so it is safe while a scene is torn
    /// down.
    static T* Existing() { return _instance.Get(); }

    virtual void Init() {}

protected:
    void OnCreate() override {
        if (_instance && _instance.Get() != this) {
            Object().Destroy();
            return;
        }
        _instance = static_cast<T*>(this);
        Object().KeepAcrossScenes();
        OnAwake();
    }

    /// Runs only for the one that stays.
    virtual void OnAwake() {}

private:
    static inline Handle<T> _instance;
};

}  // namespace huevella
