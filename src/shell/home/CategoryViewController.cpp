/*
 * Shows one category's pictures under its title and animates the view whenever it is enabled.
 * Initialize supplies the contents and OnEnable only the motion, so neither relies on the other's
 * results. Each animation first stops the running one and resets its start value, so reopening
 * midway starts it afresh.
 */
#include "shell/home/CategoryViewController.h"

#include "data/records/SLCategoryData.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTweens.h"
#include "shell/grids/GridControllers.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

constexpr float FADE_SECONDS = 0.75f;
constexpr float SLIDE_SECONDS = 1;
constexpr float HEADER_START_Y = 265;
constexpr float GRID_START_TOP = -600;
constexpr float GRID_RESTING_TOP = -395;

void FadeIn(CanvasGroup& group) {
    StopTweens(group);
    group.alpha = 0;
    FadeTo(group, 1, FADE_SECONDS).WithEase(Ease::Linear);
}

}  // namespace

void CategoryViewController::Initialize(const SLCategoryData& category) {
    categoryGridController->Setup(CategoryDataManager(category.PictureIds()));
    categoryTMP->SetText(category.cloudCategory->Name());
}

void CategoryViewController::OnEnable() {
    FadeIn(Object().Get<CanvasGroup>());
    FadeIn(*scrollRectCanvasGroup);

    StopTweens(topThings->Object());
    topThings->SetAnchoredPosition({0, HEADER_START_Y});
    SlideYTo(*topThings, 0, SLIDE_SECONDS).WithEase(Ease::Linear);

    StopTweens(scrollRect->Object());
    // The top edge rises from -600 to -395, a climb of 205 units, while the header comes down from
    // 265 to 0. The horizontal offset is passed through unchanged.
    scrollRect->SetOffsetMaxY(GRID_START_TOP);
    OffsetMaxTo(*scrollRect, {scrollRect->OffsetMax().x, GRID_RESTING_TOP}, SLIDE_SECONDS)
        .WithEase(Ease::Linear);
}

void CategoryViewController::BackToLibrary() {
    // The tab change clicks and buzzes, once.
    HomeUIController::Instance->ShowLibrary();
}

void CategoryViewController::ChangeScrollRectTop() {
    // The sign is flipped, so the top offset becomes +600.
    scrollRect->SetOffsetMax({0, -GRID_START_TOP});
}

}  // namespace huevella
