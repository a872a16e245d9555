// The controller's life, and how it keeps ads loaded. Its other sides are in the files beside this.

#include "QuorvaneFoundation/Ads/AdsMediationController.h"

#include "QuorvaneFoundation/Ads/AdmobAdsMediation.h"
#include "QuorvaneFoundation/Ads/IronSourceAdsMediation.h"
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"
#include "QuorvaneFoundation/QuorvaneSDK.h"
#include "QuorvaneFoundation/Util/UnixTime.h"
#include "QuorvaneFoundation/Util/WaitObjects.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"

namespace QuorvaneFoundation {

constexpr float AD_IDS_WAIT_SECONDS = 5;
// Caps the delay at 1 << 5, which is 32 seconds.
constexpr int MAX_RETRY_DOUBLINGS = 5;
constexpr std::int64_t STALE_LOAD_SECONDS = 60;

AdsMediationController& AdsMediationController::Instance() {
    // A controller already placed in the scene is preferred; one is created only when none is
    // found.
    if (!s_instance) s_instance = Scenes::FindComponent<AdsMediationController>();
    if (!s_instance) {
        s_instance = SceneObject::Create("AdsMediationController").Add<AdsMediationController>();
    }
    return *s_instance;
}

// The heights are read from AdMob, which works because the header declares both networks ahead of
// them and members are built in that order.
AdsMediationController::AdsMediationController()
    : adsMediation(std::make_unique<IronSourceAdsMediation>()),
      _admobMediation(std::make_unique<AdmobAdsMediation>()),
      _bannerHeightInPixels(_admobMediation->BannerHeightInPixels()),
      _mrecHeightInPixels(_admobMediation->MrecHeightInPixels()) {}

// Defined here because the header only forward declares BaseAdsMediation, and unique_ptr needs the
// full type to delete it.
AdsMediationController::~AdsMediationController() = default;

void AdsMediationController::OnCreate() {
    Object().KeepAcrossScenes();
    _dispatcher = QVNMainThreadDispatcher::Instance();

    // Listeners come before Init, so that news from the networks' start is not missed.
    ListenToInterstitials();
    ListenToRewardedAds();
    ListenToRewardedInterstitials();
    ListenToBanners();
    ListenToAoa();
    adsMediation->Init();
    _admobMediation->Init();
}

void AdsMediationController::OnStart() {
    // Until this is set it equals no running thread's id, so RunOnMainThread queues everything,
    // even from the main thread.
    mainThread = std::this_thread::get_id();
    StartRoutine(WatchAvailability());
}

void AdsMediationController::OnPause(bool paused) {
    platform::IronSource::Instance().onApplicationPause(paused);
    if (paused) {
        _admobMediation->PauseBannerAutoRefresh();
    } else {
        _admobMediation->ResumeBannerAutoRefresh();
    }
}

void AdsMediationController::RunOnMainThread(std::function<void()> action) {
    // On the main thread the action runs before this returns, so callers must have their own state
    // in order first.
    if (mainThread == std::this_thread::get_id()) {
        action();
    } else {
        _dispatcher->Enqueue({*this, std::move(action)});
    }
}

Routine AdsMediationController::AfterIdsAreSettled(std::function<void()> begin) {
    float waited = 0;
    // Gives up after about 5 seconds of frame time and begins with the ids there are.
    while (!QuorvaneSDK::IsRuntimeApiLoaded() && waited < AD_IDS_WAIT_SECONDS) {
        waited += Clock::DeltaSeconds();
        co_await NextFrame();
    }
    begin();
}

float AdsMediationController::RetryDelaySeconds(int attempt) {
    // Attempt 1 gives 2 seconds, attempt 5 gives 32, and so does attempt 9. The cap also keeps the
    // shift within an int.
    return static_cast<float>(1 << std::min(attempt, MAX_RETRY_DOUBLINGS));
}

void AdsMediationController::RetryWithBackOff(LoadState& state, Step load) {
    state.loading = false;
    const float seconds = RetryDelaySeconds(++state.retryAttempt);
    // Failures may arrive on a network's thread, so the routine is started from the main one. The
    // delay and step are copied, as they are used after this returns.
    RunOnMainThread([=, this] { StartRoutine(LoadAfter(seconds, load)); });
}

Routine AdsMediationController::LoadAfter(float seconds, Step load) {
    co_await RealSeconds(seconds);
    (this->*load)();
}

// A safety net for interstitial and rewarded ads whose loading has stopped without a retry; the
// other formats are not watched.
Routine AdsMediationController::WatchAvailability() {
    while (true) {
        co_await WaitObjects::WaitFor45Seconds();
        if (_interstitial.IsStale() && !IsInterstitialAvailable()) LoadInterstitial();
        if (_rewarded.IsStale() && !IsRewardedAvailable()) LoadRewardedAds();
    }
}

void AdsMediationController::LoadState::MarkRequested() {
    loading = true;
    lastRequest = UnixTime::NowSeconds();
}

void AdsMediationController::LoadState::MarkLoaded() {
    loading = false;
    retryAttempt = 0;
}

bool AdsMediationController::LoadState::IsStale() const {
    // The absolute value copes with a clock that is set back: a request at 1000 seen at 900 is 100
    // seconds off and counts as stale.
    return lastRequest != 0 && !loading &&
           std::abs(UnixTime::NowSeconds() - lastRequest) >= STALE_LOAD_SECONDS;
}

}  // namespace QuorvaneFoundation
