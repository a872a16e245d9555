// The part of `GameplayController` that keeps the picture's record and reports to analytics.

#include <utility>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "data/records/SLPictureData.h"
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "data/util/DateTimeAdapter.h"
#include "gameplay/play/GameplayController.h"
#include "gameplay/play/PlayTimeTracker.h"
#include "services/analytics/GameAnalytics.h"
#include "services/config/RemoteConfigManager.h"

namespace huevella {
namespace {

// Both casts are needed: as integers, 3 of 12 steps would divide to 0 instead of 0.25.
float ShareOf(int steps, int allSteps) {
    return static_cast<float>(steps) / static_cast<float>(allSteps);
}

}  // namespace

// Files the picture under completed or in progress, with completed checked first, so a picture
// with both flags set goes to completed. One with neither flag set is not filed at all.
void GameplayController::SavePicture() {
    if (!picture || isTestLevel) return;
    if (linePathCount > 0) picture->SetCurrentPaintIndex(0);
    // A replay in which nothing was changed is filed as a completed picture for now.
    // `isReplayShelved` records that, so `ResumeReplay` can take it back when play goes on.
    if (isUntouchedReplay) {
        picture->SetIsModified(true);
        picture->SetIsCompleted(true);
        isReplayShelved = true;
    }
    if (picture->IsCompleted()) {
        DataManager::Instance().AddPictureToCompleted(picture);
    } else if (picture->IsModified()) {
        DataManager::Instance().AddPictureToInprogress(picture);
    }
}

void GameplayController::ResumeReplay() {
    // The exchange clears the flag as it reads it, so a second call does nothing. The flag is set
    // only by `SavePicture`, after its check that there is a picture.
    if (!std::exchange(isReplayShelved, false)) return;
    picture->SetIsModified(false);
    picture->SetIsCompleted(false);
    DataManager::Instance().RemovePictureFromCompleted(picture);
}

void GameplayController::MarkModified() {
    // This has to come first: it clears the modified flag of a shelved replay, and would wipe out
    // the mark if it ran after it.
    ResumeReplay();
    isUntouchedReplay = false;
    if (!picture->IsModified()) picture->SetIsModified(true);
}

void GameplayController::OnFocus(bool focused) {
    if (focused) {
        startPauseGame = DateTimeAdapter::Instance().Now();
        ResumeReplay();
        return;
    }
    if (!picture) return;
    // A running skip is brought to its end before `SavePicture` runs, so that the record isn't
    // filed in the middle of it.
    FinishSkipAtOnce();
    KeepSnapshotBeforeLanding();
    SavePicture();
    // Despite its name, `startPauseGame` holds the moment focus was last gained, so the difference
    // is the time spent in front.
    const double secondsInFront = ToSeconds(DateTimeAdapter::Instance().Now() - startPauseGame);
    if (RemoteConfigManager::GetDouble(RemoteConfigManager::SECONDS_SLEEP_SHOW_ADS) <
            secondsInFront &&
        !QuorvaneFoundation::AdsMediationController::IsFullscreenAdsShowing()) {
        LogPicEnd();
    }
}

void GameplayController::LogPicStart() {
    GameAnalytics::LogPicStart(
        picture->Id(), GameData::categoryId, GameData::playFrom,
        ShareOf(picture->CurrentPaintIndex(), linePathCount + colorAreaCount), colorAreaCount);
}

void GameplayController::LogPicEnd() {
    // In the gallery the step comes from the record, which `SetupCurrentStep` keeps at the current
    // area. Elsewhere it is the sum of both indices: with 5 outlines traced and area 2 current, 7
    // steps. The share is sent as a percentage here, but as a fraction in `LogPicStart`.
    const int stepsDone = GameData::isGallery ? picture->CurrentPaintIndex()
                                              : currentLinePathIndex + currentColorAreaIndex;
    GameAnalytics::LogPicEnd(picture->Id(), GameData::categoryId, GameData::playFrom,
                             ShareOf(stepsDone, linePathCount + colorAreaCount) * 100,
                             colorAreaCount, playTimeTracker->GetTotalTimeIncludingAd(),
                             playTimeTracker->GetTimeInScene());
}

}  // namespace huevella
