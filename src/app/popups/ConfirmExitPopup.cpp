/*
 * Builds the question shown before leaving a picture. The stay and close buttons just close the
 * popup, while the yes button goes to the popup's own `OnClickYes`.
 */
#include "app/popups/PopupRoot.h"
#include "app/popups/ShellPopups.h"
#include "app/theme/Widgets.h"
#include "shell/popups/PopupConfirmExit.h"

namespace huevella {

void BuildPopupConfirmExit(SceneObject& root) {
    constexpr Vec2 CHOICE_SIZE{370, Theme::TOUCH_SIZE};

    Dialog dialog(root, "Go home?");
    // Added before the buttons, since their clicks are bound to it.
    auto& popup = AddPopup<PopupConfirmExit>(root, "PopupConfirmExit", dialog);
    dialog.Illustration("leave");
    dialog.Message("Do you want to leave\nthis picture for now?");

    UiRect& choices = dialog.Row();
    Button& stay = SecondaryButton(choices, "Stay", "Stay");
    // The two choices are pinned to opposite ends of one row.
    stay.Area().Pin(Anchor::LEFT, {0, 0}, CHOICE_SIZE);
    stay.onClick.Add(popup, &PopupConfirmExit::CloseAndDestroy);
    Button& yes = PrimaryButton(choices, "Yes", "Yes");
    yes.Area().Pin(Anchor::RIGHT, {0, 0}, CHOICE_SIZE);
    yes.onClick.Add(popup, &PopupConfirmExit::OnClickYes);
    CloseButton(dialog.Panel()).onClick.Add(popup, &PopupConfirmExit::CloseAndDestroy);
}

}  // namespace huevella
