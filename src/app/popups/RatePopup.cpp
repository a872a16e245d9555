#include <fmt/format.h>

#include "app/popups/PopupRoot.h"
#include "app/popups/ShellPopups.h"
#include "app/theme/Widgets.h"
#include "shell/popups/PopupRate.h"
#include "shell/store/InAppReviewService.h"

namespace huevella {
namespace {

constexpr int STAR_COUNT = 5;
constexpr float STAR_PITCH = 154;

SceneObject& AddStars(UiRect& row) {
    for (int star = 1; star <= STAR_COUNT; ++star) {
        const float x = STAR_PITCH * (float(star) - (STAR_COUNT + 1) / 2.0f);
        MakeButton(Artwork(row, fmt::format("Star{}", star), "ui/star_off").Area().SetAnchoredX(x));
    }
    return row.Object();
}

}  // namespace

void BuildPopupRate(SceneObject& root) {
    Dialog dialog(root, "Having fun?");
    auto& popup = AddPopup<PopupRate>(root, "PopupRate", dialog);
    popup.inAppReviewController = root.Add<InAppReviewController>();
    popup.rateOnSprite = LoadSprite("ui/star_on");
    popup.rateOffSprite = LoadSprite("ui/star_off");

    dialog.Illustration("rate");
    dialog.Message("How many stars for Huevella?", 1);
    popup.starContainer = AddStars(dialog.Row(Theme::TOUCH_SIZE + Theme::GAP));
    popup.btnRate = PrimaryButton(dialog.Row(), "Rate", "Rate");
    popup.btnRate->onClick.Add(popup, &PopupRate::YesButtonClick);
    CloseButton(dialog.Panel()).onClick.Add(popup, &PopupRate::OnCloseButtonClicked);
}

}  // namespace huevella
