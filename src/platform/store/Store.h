#pragma once

#include <memory>

#include "engine/async/Signal.h"

namespace huevella::platform {

enum class StoreError { None, Failed };

/// How an operation of the store ended. `result` counts only without an error.
template <class T>
struct StoreAnswer {
    StoreError error = StoreError::Failed;
    T result{};
};

/// A review dialog that is ready to be shown, once.
struct ReviewInfo {
    int token = 0;
};

/// The store's in-app review.
class ReviewManager {
public:
    virtual ~ReviewManager() = default;

    virtual Signal<StoreAnswer<ReviewInfo>> RequestReviewFlow() = 0;
    virtual Signal<StoreError> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

enum class UpdateAvailability { UpdateNotAvailable, UpdateAvailable };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::UpdateNotAvailable;
};

/// For an update that takes over the screen until it is installed.
struct ImmediateAppUpdateOptions {
    bool allowAssetPackDeletion = false;
};

/// The store's in-app update.
class AppUpdateManager {
public:
    virtual ~AppUpdateManager() = default;

    virtual Signal<StoreAnswer<AppUpdateInfo>> GetAppUpdateInfo() = 0;
    /// An update that succeeds ends this run of the app, so only a failure is ever answered.
    virtual Signal<StoreError> StartUpdate(const AppUpdateInfo& info,
                                           ImmediateAppUpdateOptions options) = 0;
};

/// On a desktop these are stand-ins, whose outcomes the settings choose in the section `store`.
std::unique_ptr<ReviewManager> CreateReviewManager();
std::unique_ptr<AppUpdateManager> CreateAppUpdateManager();

}  // namespace huevella::platform
