/*
 * Narrows the inherited clip to its own world box, so nested clips intersect.
 */
#include "engine/ui/UiClip.h"

namespace huevella {

void UiClip::Affect(UiContext& context) const {
    const Rect box = Area().WorldBox();
    context.clip = context.clip ? Intersection(box, *context.clip) : box;
}

}  // namespace huevella
