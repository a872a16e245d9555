/*
 * Starts tweens that bring one UI value to a target. Fades and fills work on a component's field
 * directly. The slides and the corner go through TweenRect, which reads and writes by the
 * rectangle's own getters and setters, so that what a setter does beyond storing the value also
 * happens at every step.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace huevella {
namespace {

/// The tween belongs to the object, which may outlive its rectangle.
template <class T, class Get>
Tween TweenRect(UiRect& area, Get get, UiRect& (UiRect::*set)(T), T to, float seconds) {
    const Handle rect = area;
    return TweenValue(
        area.Object(), [=] { return std::invoke(get, *rect); },
        [=](T value) { std::invoke(set, *rect, value); }, to, seconds);
}

}  // namespace

Tween FadeTo(CanvasGroup& group, float alpha, float seconds) {
    return TweenField(group, group.alpha, alpha, seconds);
}

Tween FillTo(UiImage& image, float amount, float seconds) {
    return TweenField(image, image.fillAmount, amount, seconds);
}

Tween SlideXTo(UiRect& rect, float anchoredX, float seconds) {
    const auto x = [](const UiRect& moved) { return moved.AnchoredPosition().x; };
    return TweenRect(rect, x, &UiRect::SetAnchoredX, anchoredX, seconds);
}

Tween SlideYTo(UiRect& rect, float anchoredY, float seconds) {
    const auto y = [](const UiRect& moved) { return moved.AnchoredPosition().y; };
    return TweenRect(rect, y, &UiRect::SetAnchoredY, anchoredY, seconds);
}

Tween OffsetMaxTo(UiRect& rect, Vec2 offset, float seconds) {
    // SetOffsetMax keeps the lower left corner where it is, so this resizes the rectangle instead
    // of moving it.
    return TweenRect(rect, &UiRect::OffsetMax, &UiRect::SetOffsetMax, offset, seconds);
}

}  // namespace huevella
