/*
 * Builds the canvases, boxes, texts and buttons of the placeholders and returns each one, so that
 * callers only have to place it and hook up its clicks.
 */
#include "platform/ads/desktop/Placeholder.h"

#include "engine/ui/Canvas.h"

namespace huevella::platform::Placeholder {

constexpr float BUTTON_TEXT_SIZE = 44;

UiRect& NewCanvas(std::string name, Depth depth) {
    Canvas& canvas = Canvas::Create(std::move(name), static_cast<int>(depth));
    // The game is paused under a full-screen ad, whose Close button must still take clicks.
    canvas.takesPointerWhilePaused = depth == Depth::FullScreen;
    canvas.Object().KeepAcrossScenes();
    return canvas.Area();
}

UiRect& Box(UiRect& parent, std::string name, Color color) {
    return parent.CreateChild(std::move(name)).Add<UiImage>(color).AsHitTarget().Area();
}

UiText& Text(UiRect& parent, std::string name, std::string text, float size, Color color) {
    // The smallest size is half the wanted one: a title of 120 goes no lower than 60.
    const TextStyle style{.size = size, .color = color, .minSize = size / 2};
    return parent.CreateChild(std::move(name)).Add<UiText>(std::move(text), style);
}

Button& TextButton(UiRect& parent, std::string name, std::string label, Color color) {
    UiRect& face = Box(parent, std::move(name), color);
    Text(face, "Label", std::move(label), BUTTON_TEXT_SIZE, WHITE);
    return face.Add<Button>();
}

}  // namespace huevella::platform::Placeholder
