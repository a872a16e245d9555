/*
 * An endless routine turns the pager one page at a time, and canBack holds the direction between
 * turns.
 */
#include "shell/banner/TopBannerController.h"

#include "engine/ui/ScrollSnap.h"

namespace huevella {

void TopBannerController::OnStart() {
    GoToCurrentStep();
    StartRoutine(TurnPages());
}

void TopBannerController::GoToCurrentStep() {
    // There must be a marker for each page, as at() throws for a page beyond the list.
    currentStep->SetPosition(steps.at(scrollSnap->CurrentPage())->Position());
}

Routine TopBannerController::TurnPages() {
    while (true) {
        co_await Seconds(seconds);
        const int page = scrollSnap->CurrentPage();
        // Three pages show as 0, 1, 2, 1, 0, 0, 1.
        if (canBack || page >= scrollSnap->PageCount() - 1) {
            // Still set on reaching the first page, which so shows for two turns.
            canBack = page != 0;
            scrollSnap->PreviousPage();
        } else {
            scrollSnap->NextPage();
        }
    }
}

void ContentTopBanner::OnUpdate() {
    UiRect& rect = UiRect::Of(Object());
    if (rect.OffsetMin().y != 0 || rect.OffsetMax().y != 0) rect.SetOffsetMaxY(0).SetOffsetMinY(0);
}

}  // namespace huevella
