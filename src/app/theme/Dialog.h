#pragma once

#include <string>
#include <string_view>

#include "app/theme/Theme.h"
#include "engine/ui/UiText.h"

namespace huevella {

/// Builds a popup: a canvas, a dimmed screen, and a titled panel that grows with its rows.
///
///     Dialog dialog(root, "Leave this picture?");
///     dialog.Illustration("leave");
///     PrimaryButton(dialog.Row(), "Yes", "Yes").onClick.Add(popup, &PopupConfirmExit::OnClickYes);
///     CloseButton(dialog.Panel()).onClick.Add(popup, &PopupConfirmExit::CloseAndDestroy);
class Dialog {
public:
    /// `root` becomes an overlay canvas, unless it is a canvas already.
    Dialog(SceneObject& root, std::string title, int sortingOrder = 0);

    /// The panel, which scales about its middle.
    UiRect& Panel() const { return panel; }

    /// A new strip below the last, between the panel's margins.
    UiRect& Row(float height = Theme::TOUCH_SIZE);

    /// A row with the sprite "illustrations/<name>".
    UiRect& Illustration(std::string_view name);

    /// A row with room for so many lines of text.
    UiText& Message(std::string text, int lines = 2);

private:
    UiRect& panel;
    float filledHeight;
};

}  // namespace huevella
