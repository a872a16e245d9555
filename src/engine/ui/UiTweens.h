#pragma once

#include "engine/tween/Tween.h"

namespace huevella {

class CanvasGroup;
class UiGraphic;
class UiImage;
class UiRect;

// `StopTweens` stops these three by the component.

Tween FadeTo(CanvasGroup& group, float alpha, float seconds);
Tween FadeTo(UiGraphic& graphic, float alpha, float seconds);
Tween FillTo(UiImage& image, float amount, float seconds);

// And these by the rectangle's object.

/// To an anchored position, or along one of its axes.
Tween SlideTo(UiRect& rect, Vec2 anchoredPosition, float seconds);
Tween SlideXTo(UiRect& rect, float anchoredX, float seconds);
Tween SlideYTo(UiRect& rect, float anchoredY, float seconds);
Tween OffsetMinTo(UiRect& rect, Vec2 offset, float seconds);
Tween OffsetMaxTo(UiRect& rect, Vec2 offset, float seconds);

}  // namespace huevella
