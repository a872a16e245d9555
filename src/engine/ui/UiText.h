#pragma once

#include <optional>
#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/UiElement.h"

namespace huevella {

/// A text, set within its object's rectangle. The letters' colour is the style's; `color` tints
/// them and their outline, and is what a fade changes.
class UiText final : public UiGraphic {
public:
    explicit UiText(std::string text = {}, const TextStyle& style = {})
        : style(style), text(std::move(text)) {}

    /// May be changed at any time.
    TextStyle style;

    const std::string& Text() const { return text; }
    void SetText(std::string value);

    /// The text as it is set in the rectangle now.
    const TextLayout& Layout() const;

    void Draw(Painter& painter, Color tint) const override;

private:
    struct Setting {
        TextStyle style;
        Vec2 box;
        TextLayout layout;
    };

    std::string text;
    mutable std::optional<Setting> setting;
};

}  // namespace huevella
