#pragma once

#include "engine/ui/UiElement.h"

namespace huevella {

/// Fades its object with all below it, or lets the pointer pass through them.
class CanvasGroup final : public UiElement {
public:
    explicit CanvasGroup(float alpha = 1) : alpha(alpha) {}

    float alpha;
    /// Does not follow `alpha`: what has faded away is still hit.
    bool takesPointer = true;

    void Affect(UiContext& context) const override;
};

}  // namespace huevella
