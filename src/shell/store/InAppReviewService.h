#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"
#include "platform/store/Store.h"

namespace huevella {

/// Has the store's review dialog ready ahead of time, and shows it or else the app's store page.
class InAppReviewService : public Component {
public:
    /// Made at the first call, and kept for the run.
    static InAppReviewService& Instance();

    /// Prepares a dialog.
    void Initialize();
    /// Waits for the preparation and shows its dialog, which is then used up.
    void StartReview();
    /// Opens the app's store page.
    static void OpenGooglePlay();

protected:
    void OnCreate() override;

private:
    Routine Prepare();
    Routine Launch();

    static inline Handle<InAppReviewService> s_instance;

    std::unique_ptr<platform::ReviewManager> _reviewManager;
    std::optional<platform::ReviewInfo> _playReviewInfo;
    bool _requesting = false;
};

/// Put on a screen that may ask for a review: it has one prepared when it starts.
class InAppReviewController : public Component {
public:
    void StartReview() { InAppReviewService::Instance().StartReview(); }

protected:
    void OnStart() override { InAppReviewService::Instance().Initialize(); }
};

}  // namespace huevella
