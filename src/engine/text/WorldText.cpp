/*
 * Keeps the laid-out text between frames: the setters drop it, and the next draw or bounds query
 * builds it again.
 */
#include "engine/text/WorldText.h"

#include "engine/render/Painter.h"

namespace huevella {

void WorldText::SetText(std::string value) {
    text = std::move(value);
    layout.reset();
}

void WorldText::SetStyle(const TextStyle& value) {
    style = value;
    layout.reset();
}

void WorldText::Draw(Painter& painter) {
    painter.DrawText(Layout(), {0, 0}, WHITE.WithAlpha(alpha));
}

const TextLayout& WorldText::Layout() const {
    // No box is given, so neither side sets a limit.
    if (!layout) layout = LayOutText(text, style);
    return *layout;
}

Tween FadeTo(WorldText& text, float alpha, float seconds) {
    return TweenField(text, text.alpha, alpha, seconds);
}

}  // namespace huevella
