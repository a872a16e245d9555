#pragma once

#include <string>
#include <string_view>

#include "app/theme/Theme.h"
#include "engine/ui/Button.h"

// A button's `name` names its object, and its clicks in the analytics. An `icon` is a sprite of
// "icons/". A new button lies in the middle of its parent.
namespace huevella {

constexpr Vec2 BUTTON_SIZE{Theme::BUTTON_WIDTH, Theme::TOUCH_SIZE};
constexpr Vec2 ICON_BUTTON_SIZE{Theme::TOUCH_SIZE, Theme::TOUCH_SIZE};

enum class ButtonTone {
    Primary,    ///< Violet: the way on.
    Secondary,  ///< White: all else.
    Reward,     ///< Yellow: what an ad pays for.
    Confirm,    ///< Green.
    Dismiss,    ///< Red; for icons only, since no text can be read on it.
};

/// Makes any rectangle a button, such as a card or a tab. It dips when it is pressed.
Button& MakeButton(UiRect& area);

/// A raised button with a text, which is its child "Label", and perhaps an icon before it.
Button& TextButton(UiRect& parent, std::string name, std::string text, ButtonTone tone,
                   std::string_view icon = {});
Button& PrimaryButton(UiRect& parent, std::string name, std::string text,
                      std::string_view icon = {});
Button& SecondaryButton(UiRect& parent, std::string name, std::string text,
                        std::string_view icon = {});

/// A raised square button. Its icon grows with it.
Button& IconButton(UiRect& parent, std::string name, std::string_view icon,
                   ButtonTone tone = ButtonTone::Secondary);

/// A cross on the top right corner of `panel`.
Button& CloseButton(UiRect& panel, std::string name = "Close");

/// Sticks a sprite of "marks/" (ad, lock, complete) on the top right corner of a button or card.
UiImage& CornerMark(UiRect& parent, std::string name, std::string_view mark,
                    float size = Theme::MARK_SIZE, float inset = 16);

struct SwitchParts {
    Button& button;
    /// Lies at an anchored X of 60 for on and -60 for off, and carries the image.
    UiRect& handle;
};

/// A switch that shows on. Moving its handle is left to whoever owns the setting.
SwitchParts Switch(UiRect& parent, std::string name);
Sprite SwitchHandleSprite(bool isOn);

struct SwatchParts {
    Button& button;
    /// White until it is given the paint's colour.
    UiImage& paint;
};

/// A blob of paint in a dish.
SwatchParts Swatch(UiRect& parent, std::string name, float size = 232);

}  // namespace huevella
