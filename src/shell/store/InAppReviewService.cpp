/*
 * Fetches a review dialog in one routine and shows it in another. `Initialize` starts `Prepare`,
 * which stores the dialog's info; `StartReview` starts `Launch`, which waits while `_requesting`
 * is set and then spends that info.
 */
#include "shell/store/InAppReviewService.h"

#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

using platform::StoreError;

InAppReviewService& InAppReviewService::Instance() {
    if (!s_instance) {
        s_instance = SceneObject::Create("InAppReviewService").Add<InAppReviewService>();
    }
    return *s_instance;
}

void InAppReviewService::OnCreate() {
    Object().KeepAcrossScenes();
}

void InAppReviewService::Initialize() {
    _reviewManager = platform::CreateReviewManager();
    StartRoutine(Prepare());
}

void InAppReviewService::StartReview() {
    StartRoutine(Launch());
}

void InAppReviewService::OpenGooglePlay() {
    Application::OpenUrl("market://details?id=" + Application::Id());
}

Routine InAppReviewService::Prepare() {
    _requesting = true;
    const auto request = _reviewManager->RequestReviewFlow();
    const auto answer = co_await request;
    if (answer.error == StoreError::None) _playReviewInfo = answer.result;
    _requesting = false;
}

Routine InAppReviewService::Launch() {
    while (_requesting) co_await NextFrame();
    // Starting from `Failed` sends a launch without info to the store page, whether the request
    // failed, was never made, or its info is already spent. In that case `_reviewManager` is not
    // touched, so it may still be null.
    StoreError error = StoreError::Failed;
    if (_playReviewInfo) {
        const auto launch = _reviewManager->LaunchReviewFlow(*_playReviewInfo);
        error = co_await launch;
        _playReviewInfo.reset();
    }
    if (error != StoreError::None) OpenGooglePlay();
}

}  // namespace huevella
