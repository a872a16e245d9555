/*
 * Builds the rating popup on an empty root. The dialog comes first, since `AddPopup` takes its
 * panel, and the `PopupRate` component then receives its sprites, star row, button and click
 * handlers. Nothing is shown here, because `AddPopup` leaves the root inactive.
 */
#include <fmt/format.h>

#include "app/popups/PopupRoot.h"
#include "app/popups/ShellPopups.h"
#include "app/theme/Widgets.h"
#include "shell/effects/UIParticleGenerator.h"
#include "shell/popups/PopupRate.h"
#include "shell/store/InAppReviewService.h"

namespace huevella {
namespace {

constexpr int STAR_COUNT = 5;
constexpr float STAR_PITCH = 154;
constexpr float RISING_STAR_SIZE = 110;
constexpr int RISING_STAR_COUNT = 10;

// The stars get no click handler here. They reach `PopupRate` only as children of the returned
// row, named Star1 to Star5 from left to right.
SceneObject& AddStars(UiRect& row) {
    for (int star = 1; star <= STAR_COUNT; ++star) {
        // Centres the stars on the row: (5 + 1) / 2 is 3, so star 1 sits at 154 * -2 = -308, star
        // 3 at 0 and star 5 at 308.
        const float x = STAR_PITCH * (float(star) - (STAR_COUNT + 1) / 2.0f);
        MakeButton(Artwork(row, fmt::format("Star{}", star), "ui/star_off").Area().SetAnchoredX(x));
    }
    return row.Object();
}

/// Little stars rise over the illustration as the popup opens.
void AddRisingStars(UiRect& illustration) {
    auto& burst = illustration.CreateChild("RisingStars").Add<UIParticleGenerator>();
    burst.particleSprites = {LoadSprite("ui/star_on")};
    burst.size = Vec2(RISING_STAR_SIZE);
    burst.particlesCount = RISING_STAR_COUNT;
}

}  // namespace

void BuildPopupRate(SceneObject& root) {
    Dialog dialog(root, "Having fun?");
    auto& popup = AddPopup<PopupRate>(root, "PopupRate", dialog);
    popup.inAppReviewController = root.Add<InAppReviewController>();
    popup.rateOnSprite = LoadSprite("ui/star_on");
    popup.rateOffSprite = LoadSprite("ui/star_off");

    AddRisingStars(dialog.Illustration("rate"));
    dialog.Message("How many stars for Huevella?", 1);
    popup.starContainer = AddStars(dialog.Row(Theme::TOUCH_SIZE + Theme::GAP));
    popup.btnRate = PrimaryButton(dialog.Row(), "Rate", "Rate");
    popup.btnRate->onClick.Add(popup, &PopupRate::YesButtonClick);
    CloseButton(dialog.Panel()).onClick.Add(popup, &PopupRate::OnCloseButtonClicked);
}

}  // namespace huevella
