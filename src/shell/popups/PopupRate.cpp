/*
 * Collects a star rating and sends only the best one on to the store review. Picking a star
 * enables the rate button, and confirming or closing marks the game as rated. A lower rating
 * destroys the box at once, while five stars hide it after a delay.
 */
#include "shell/popups/PopupRate.h"

#include <algorithm>

#include "data/state/GameData.h"
#include "data/util/Helper.h"
#include "engine/ui/Button.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/store/InAppReviewService.h"

namespace huevella {
namespace {

constexpr int SORTING_ORDER = 999;
constexpr int BEST_RATING = 5;
constexpr float CLOSE_AFTER_REVIEW_SECONDS = 1;

}  // namespace

void PopupRate::OnEnable() {
    BaseBox::OnEnable();
    ShowAsOverlay(SORTING_ORDER);
    btnRate->SetInteractable(false);
    // Listeners are added on the first activation only, or a reopened box would answer each click
    // twice.
    if (_buttons.empty()) ListenToStars();
    LightStars(0);
    GameAnalytics::LogUIAppear("popup_rate");
}

void PopupRate::ListenToStars() {
    for (Button* star : starContainer->FindAllBelow<Button>()) {
        _buttons.emplace_back(star);
        star->onClick.Add(*this, [this, star] { ClickStar(*star); });
    }
}

void PopupRate::LightStars(int count) {
    for (int index = 0; const auto& star : _buttons) {
        star->Object().Get<UiImage>().sprite = index++ < count ? rateOnSprite : rateOffSprite;
    }
}

void PopupRate::ClickStar(Button& button) {
    const auto star = std::find(_buttons.begin(), _buttons.end(), Handle(button));
    // The rating is the star's place in the list: the third, at index 2, gives 3 and lights
    // indexes 0 to 2.
    _rating = static_cast<int>(star - _buttons.begin()) + 1;
    LightStars(_rating);
    btnRate->SetInteractable(true);
}

void PopupRate::YesButtonClick() {
    btnRate->SetInteractable(false);
    GameData::SetHasRateGame(true);
    if (_rating < BEST_RATING) {
        CloseAndDestroy();
    } else {
        OpenRate();
    }
}

void PopupRate::OpenRate() {
    inAppReviewController->StartReview();
    StartRoutine(Helper::StartAction({*this, &PopupRate::Close}, CLOSE_AFTER_REVIEW_SECONDS));
}

void PopupRate::OnCloseButtonClicked() {
    GameData::SetHasRateGame(true);
    CloseAndDestroy();
}

}  // namespace huevella
