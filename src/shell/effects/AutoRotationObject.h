#pragma once

#include "engine/scene/Component.h"

namespace huevella {

/// Spins its object.
class AutoRotationObject : public Component {
public:
    /// Degrees per second, anticlockwise.
    float angularSpeed = 100;

protected:
    void OnUpdate() override;
};

}  // namespace huevella
