#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Tween.h"

namespace huevella {

/// A text in the world, aligned on its object. Its style's lengths are world units.
class WorldText : public Renderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value);

    void SetStyle(const TextStyle& value);

    /// Fades the letters and their outline together.
    float alpha = 1;

    Rect LocalBounds() const override { return Layout().bounds; }
    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout() const;

    std::string text;
    TextStyle style{.size = 1};
    mutable std::optional<TextLayout> layout;
};

Tween FadeTo(WorldText& text, float alpha, float seconds);

}  // namespace huevella
