#pragma once

#include "engine/ui/UiElement.h"

namespace huevella {

/// Cuts its object and all below it off at its rectangle, for the eye and for the pointer.
/// A rectangle that is turned cuts at the upright box around it.
class UiClip : public UiElement {
public:
    void Affect(UiContext& context) const override;
};

}  // namespace huevella
