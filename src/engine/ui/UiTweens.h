#pragma once

#include "engine/tween/Tween.h"

namespace huevella {

class CanvasGroup;
class UiImage;
class UiRect;

// `StopTweens` stops these two by the component.

Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FillTo(UiImage& image, float amount, float seconds);

// And these by the rectangle's object.

/// Along one axis of the anchored position.
Tween SlideXTo(UiRect& rect, float anchoredX, float seconds);
Tween SlideYTo(UiRect& rect, float anchoredY, float seconds);
Tween OffsetMaxTo(UiRect& rect, Vec2 offset, float seconds);

}  // namespace huevella
