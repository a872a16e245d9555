/*
 * Nested groups multiply their alphas, and one refusal of the pointer is final.
 */
#include "engine/ui/CanvasGroup.h"

namespace huevella {

void CanvasGroup::Affect(UiContext& context) const {
    context.tint.a *= alpha;
    context.takesPointer = context.takesPointer && takesPointer;
}

}  // namespace huevella
