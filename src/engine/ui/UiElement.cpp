/*
 * Finds an element's rectangle on first use, and lets graphics stop the pointer on request.
 */
#include "engine/ui/UiElement.h"

namespace huevella {

UiRect& UiElement::Area() const {
    if (!area) area = UiRect::Of(Object());
    return *area;
}

std::optional<Rect> UiGraphic::HitBox() const {
    if (!isHitTarget) return std::nullopt;
    return Area().LocalBox();
}

}  // namespace huevella
