/*
 * Answers review and update requests as the settings choose, mostly after a short timer. A review
 * needs `RequestReviewFlow` first, whose token pays for one call of `LaunchReviewFlow`. An update
 * goes from `GetAppUpdateInfo` to `StartUpdate`, which asks the app to quit when it succeeds.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/async/Timer.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/runtime/Application.h"
#include "platform/store/Store.h"

namespace huevella::platform {
namespace {

constexpr double ANSWER_SECONDS = 0.2;

bool IsSet(const char* setting) {
    // A missing setting counts as false, so by default reviews succeed and no update is on offer.
    return Settings::Section("store").value(setting, false);
}

StoreError ErrorIf(bool fails) {
    return fails ? StoreError::Failed : StoreError::None;
}

template <class T>
Signal<T> AnswerSoon(T answer) {
    Signal<T> signal;
    Timer::After(ANSWER_SECONDS, {Process(), [signal, answer] { signal.Complete(answer); }});
    return signal;
}

class DesktopReviewManager : public ReviewManager {
public:
    Signal<StoreAnswer<ReviewInfo>> RequestReviewFlow() override {
        // Tokens start at 1, so a default `ReviewInfo`, whose token is 0, can't launch a review.
        const ReviewInfo info{++lastToken};
        unusedTokens.insert(info.token);
        return AnswerSoon(StoreAnswer<ReviewInfo>{ErrorIf(IsSet("reviewRequestFails")), info});
    }

    Signal<StoreError> LaunchReviewFlow(const ReviewInfo& info) override {
        // The token is erased before the setting is looked at, so even a launch made to fail uses
        // it up. A second launch with the same token erases nothing and fails.
        const bool shown = unusedTokens.erase(info.token) > 0 && !IsSet("reviewLaunchFails");
        if (shown) Log::Info("Store: review dialog shown");
        return AnswerSoon(ErrorIf(!shown));
    }

private:
    // A flow stays good when the manager that prepared it is replaced.
    static inline int lastToken = 0;
    static inline std::set<int> unusedTokens;
};

class DesktopAppUpdateManager : public AppUpdateManager {
public:
    Signal<StoreAnswer<AppUpdateInfo>> GetAppUpdateInfo() override {
        Log::Info("Store: asked for an update");
        AppUpdateInfo info;
        if (IsSet("updateAvailable")) info.availability = UpdateAvailability::UpdateAvailable;
        return AnswerSoon(StoreAnswer<AppUpdateInfo>{ErrorIf(IsSet("updateCheckFails")), info});
    }

    Signal<StoreError> StartUpdate(const AppUpdateInfo& info, ImmediateAppUpdateOptions) override {
        // Availability comes from the caller's `info`, not from the setting again, so a default
        // `AppUpdateInfo` fails.
        if (info.availability != UpdateAvailability::UpdateAvailable || IsSet("updateFails")) {
            return AnswerSoon(StoreError::Failed);
        }
        Log::Info("Store: closing the app to update it");
        Application::RequestQuit();
        // Nothing here keeps this signal to complete it, since the app is about to quit.
        return {};
    }
};

}  // namespace

std::unique_ptr<ReviewManager> CreateReviewManager() {
    return std::make_unique<DesktopReviewManager>();
}

std::unique_ptr<AppUpdateManager> CreateAppUpdateManager() {
    return std::make_unique<DesktopAppUpdateManager>();
}

}  // namespace huevella::platform
