#include "engine/ui/UiClip.h"

namespace huevella {

void UiClip::Affect(UiContext& context) const {
    Rect box = Area().WorldBox();
    if (context.clip) {
        box.min = glm::max(box.min, context.clip->min);
        box.max = glm::max(box.min, glm::min(box.max, context.clip->max));
    }
    context.clip = box;
}

}  // namespace huevella
