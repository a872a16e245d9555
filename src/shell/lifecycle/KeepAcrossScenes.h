#pragma once

#include "engine/scene/SceneObject.h"

namespace huevella {

/// Marks its object to outlive scene changes.
class KeepAcrossScenes : public Component {
protected:
    void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace huevella
