/*
 * Lays a text out when it is first asked for and keeps that layout until the text, the style or
 * the rectangle's size differs.
 */
#include "engine/ui/UiText.h"

#include "engine/render/Painter.h"

namespace huevella {

void UiText::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    setting.reset();
}

const TextLayout& UiText::Layout() const {
    const Vec2 box = glm::max(Area().Size(), Vec2(0));
    // The style is a public field that changes without a call, so it is compared with the copy the
    // layout was made from.
    if (!setting || setting->box != box || setting->style != style) {
        setting = Setting{style, box, LayOutText(text, style, box)};
    }
    return setting->layout;
}

void UiText::Draw(Painter& painter, Color tint) const {
    if (!text.empty()) painter.DrawText(Layout(), Area().LocalBox().min, color * tint);
}

}  // namespace huevella
