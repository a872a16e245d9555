#pragma once

#include <string>
#include <string_view>

#include "app/theme/Theme.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace huevella {

/// The steps of the type scale. `Body` and `Caption` are softer in colour.
enum class TextLook { Display, Title, Heading, Body, Caption };

/// Centred and wrapping. It shrinks a little before it is cut off.
TextStyle StyleOf(TextLook look);

/// A text that fills its parent.
UiText& Label(UiRect& parent, std::string name, std::string text, TextLook look = TextLook::Body);
UiText& Label(UiRect& parent, std::string name, std::string text, TextLook look, Color color,
              TextAlign align = TextAlign::Center);

/// The sprite, such as "marks/complete", at its own size in the middle of its parent. It keeps its
/// shape when it is resized.
UiImage& Artwork(UiRect& parent, std::string name, std::string_view sprite, Color tint = WHITE);

/// An image without a sprite yet, for a thumbnail or an avatar. It fills its parent and keeps the
/// sprite's shape.
UiImage& ImageSlot(UiRect& parent, std::string name);

/// The sprite "icons/<icon>" in the middle of its parent.
UiImage& Icon(UiRect& parent, std::string_view icon, Color color = Theme::INK,
              float size = Theme::ICON_SIZE);

/// Dots of paint that go round, in the middle of its parent.
UiRect& Spinner(UiRect& parent, std::string name, float size = 120);

/// Fills `parent` with a rounded track, and returns the bar in it, at a fill of 0.
UiImage& ProgressBar(UiRect& parent, std::string name, Color color = Theme::MINT);

}  // namespace huevella
