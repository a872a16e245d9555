/*
 * Builds two popups that just tell the player something. They differ in title, picture and
 * message; `FillNotice` gives both the same OK and close buttons, which dismiss them.
 */
#include "app/popups/PopupRoot.h"
#include "app/popups/ShellPopups.h"
#include "app/theme/Widgets.h"
#include "shell/popups/PopupNoAds.h"
#include "shell/popups/PopupNoInternet.h"

namespace huevella {
namespace {

// Takes the popup as a `BaseBox`, as it needs nothing beyond `CloseAndDestroy`, so both kinds of
// popup fit.
void FillNotice(Dialog& dialog, BaseBox& popup, std::string_view picture, std::string message) {
    dialog.Illustration(picture);
    dialog.Message(std::move(message));
    PrimaryButton(dialog.Row(), "OK", "OK").onClick.Add(popup, &BaseBox::CloseAndDestroy);
    CloseButton(dialog.Panel()).onClick.Add(popup, &BaseBox::CloseAndDestroy);
}

}  // namespace

void BuildPopupNoAds(SceneObject& root) {
    Dialog dialog(root, "No video yet");
    FillNotice(dialog, AddPopup<PopupNoAds>(root, "PopupNoAds", dialog), "no_ads",
               "There is no video to watch now.\nPlease try again in a little while.");
}

void BuildPopupNoInternet(SceneObject& root) {
    Dialog dialog(root, "No internet");
    FillNotice(dialog, AddPopup<PopupNoInternet>(root, "PopupNoInternet", dialog), "no_internet",
               "Pictures come over the internet.\nPlease check your connection.");
}

}  // namespace huevella
