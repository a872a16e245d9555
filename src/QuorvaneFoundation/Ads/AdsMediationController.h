#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "QuorvaneFoundation/Ads/BannerAppearance.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {
using namespace huevella;

class BaseAdsMediation;
class QVNMainThreadDispatcher;

/// The one object through which the app reaches every ad but the native ones. It keeps ads loaded
/// and picks the network; when one may be shown is up to the components in Impl/.
///
/// Call it on the main thread. The networks answer on any thread, but the callbacks that are handed
/// to it run on the main one.
class AdsMediationController : public Component {
public:
    /// The one in the scene, or a new one. It outlives scene changes.
    static AdsMediationController& Instance();

    AdsMediationController();
    ~AdsMediationController() override;

    // The state of interstitial and rewarded ads. App-open ads have no part in it.

    static bool IsFullscreenAdsShowing() { return s_isFullScreenAdsShowing; }
    /// When the last one ended, in Unix milliseconds; 0 before the first.
    static std::int64_t LastFullscreenAdsShown() { return s_lastFullscreenAdsShown; }
    static std::int64_t MilisecondsFromLastFullscreenAdsShown();

    /// True from a show or its reservation until its outcome is reported. Another show in that time
    /// would take over its callbacks. A show that hears nothing from its network ends as one that
    /// failed after `UNANSWERED_SHOW_SECONDS` of game time, which stands still while an ad covers
    /// the game or the app is away; its network's answer, should one come, is not heard.
    bool IsFullscreenShowPending() const { return _isShowPending || _showReservedBy; }
    static constexpr float UNANSWERED_SHOW_SECONDS = 10;
    /// Announces an interstitial that `requester` will show shortly. It lapses with the requester.
    void ReserveFullscreenShow(Component& requester) { _showReservedBy = requester; }

    // Interstitial ads

    /// Begins loading once the ad ids are settled; from then on one is kept loaded.
    void InitInterstitial();
    void LoadInterstitial();
    bool IsInterstitialAvailable() const;
    std::string LoadedInterstitialNetwork() const;
    /// `onFinished` gets true when the ad was closed and false when it could not be shown.
    void ShowInterstitial(const std::string& placement, Callback<bool> onFinished);

    // Rewarded ads

    void InitRewardedAds();
    void LoadRewardedAds();
    bool IsRewardedAvailable() const;
    std::string LoadedRewardedNetwork() const;
    /// Calls one of the two; `onFinished` with whether the reward was earned.
    void ShowRewardedAds(const std::string& placement, Callback<> onShowFailed,
                         Callback<bool> onFinished);
    /// Raised on the network's thread each time a rewarded ad has loaded.
    Event<bool> OnRewarededReady;

    // Rewarded interstitials. Requests go to the main network, and results come from either.

    void InitRewardedInterstitialAds();
    void LoadRewardedInterstitialAds();
    bool IsRewardedInterstitialAvailable() const;
    void ShowRewardedInterstitial(const std::string& placement, Callback<> onShowFailed,
                                  Callback<bool> onFinished);

    // App-open ads and consent

    /// Begins loading once the ad ids and the remote configuration are settled.
    void InitAoa();
    bool IsAoaAvailable() const;
    std::string LoadedAoaNetwork() const;
    bool LastAoaLoadFailed() const;
    /// With no ad available nothing happens, and `finishedCallback` is never called.
    void ShowAoa(const std::string& placement, Callback<> finishedCallback);
    /// True from showing an app-open ad until its callback is called.
    bool IsAoaShowing() const { return _isAoaShowing; }

    /// Shows the consent form, unless it has been dealt with on this device.
    void StartConsentProgress(Callback<> onConsentFinished = {});

    // Banners and MRECs. A screen pushes its wish when it opens and pops it when it closes.

    void PushBannerAppearance(SceneObject& ownerObject, BannerPosition position, bool show,
                              bool shouldShow, bool showCollapsibleBanner);
    void PopBannerAppearance(SceneObject& ownerObject, bool shouldShow);
    void ClearBannerAppearance();
    bool CollapsibleBannerFallbackEnabled() const;
    /// What a screen has to keep clear, whether or not a banner shows.
    float BannerHeightInPixels() const { return _bannerHeightInPixels; }
    Event<> OnBannerHeightChanged;

    void PushMrecAppearance(SceneObject& ownerObject, BannerPosition position, bool show,
                            bool shouldShow);
    void PopMrecAppearance(SceneObject& ownerObject, bool shouldShow);
    void ClearMrecAppearance();
    void ShowMrec(BannerPosition position);
    void HideMrec();
    float MrecHeightInPixels() const { return _mrecHeightInPixels; }
    Event<> OnMrecHeightChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

private:
    using Self = AdsMediationController;
    using Step = void (Self::*)();

    /// The full-screen format of a show that has not been answered yet.
    enum class ShowKind { None, Interstitial, Rewarded, RewardedInterstitial };

    /// How the loading of one format stands. The networks' threads change it too.
    struct LoadState {
        void MarkRequested();
        void MarkLoaded();
        /// True when a load was asked for long ago and none is under way.
        bool IsStale() const;

        std::atomic<bool> loading = false;
        std::atomic<int> retryAttempt = 0;
        /// Unix seconds; 0 for never.
        std::atomic<std::int64_t> lastRequest = 0;
    };

    /// At once on the main thread, else in the dispatcher's next update.
    void RunOnMainThread(std::function<void()> action);

    /// Calls a copy, because the callback may begin the next show, which replaces the stored one.
    template <class... Args>
    static void Report(Callback<Args...> callback, Args... outcome) {
        callback(outcome...);
    }

    Routine AfterIdsAreSettled(std::function<void()> begin);
    /// 2, 4, 8, 16, then 32 seconds for each attempt after.
    static float RetryDelaySeconds(int attempt);
    void RetryWithBackOff(LoadState& state, Step load);
    Routine LoadAfter(float seconds, Step load);
    Routine WatchAvailability();

    void ListenToInterstitials();
    void ListenToRewardedAds();
    void ListenToRewardedInterstitials();
    void BeginShow(ShowKind kind, bool isAvailable);
    /// The formats whose notices may stand for each other's.
    static ShowKind AnswerStream(ShowKind kind);
    /// True for the one answer that a show gets from its network; false for the late answer of a
    /// show that has timed out. Any thread.
    bool TakeAnswer(ShowKind kind);
    /// Counts a reward unless it belongs to a show that has timed out. Any thread.
    void TakeReward();
    Routine ForgetLateReward(ShowKind stream);
    Routine FailIfUnanswered(ShowKind kind, int showNumber);
    /// Whether the show of that format had an answer that it failed.
    std::function<void()> FailureHandler(ShowKind kind);
    void FailShow(ShowKind kind);
    static void MarkShowEnded();
    void EndInterstitial(bool wasShown);
    /// `slot` is one of the fields below, which only the main thread may read.
    void ReportShowFailed(const Callback<>& slot);
    /// Only a rewarded ad's result spends the reward; the next show clears it anyway.
    Routine ReportReward(const Callback<bool>& slot, bool spendsReward);

    void ListenToAoa();
    Routine LoadAoaWhenConfigured();
    void LoadAoa();
    void OnAoaLoaded(const BaseAdsMediation& source);
    void OnAdmobAoaLoadFailed();
    void OnAoaEnded();
    void OnConsentUpdated(const std::optional<std::string>& error);
    void FinishConsent(const std::optional<std::string>& error);
    /// The answer the player gave, if any. IronSource keeps what it was told until told otherwise.
    static void PassConsentToIronSource();

    void ListenToBanners();
    void UpdateBannerAppearance();
    void ShowBanner(BannerPosition position, bool showCollapsibleBanner);
    void HideBanner();
    void DropStopGapBanner();
    void FallBack(BaseAdsMediation& from, BaseAdsMediation& to);
    Routine FallBackAfter(float seconds, BaseAdsMediation& to, int number);
    void UpdateBannerHeight(const BaseAdsMediation& source);
    void UpdateMrecAppearance();

    static inline Handle<AdsMediationController> s_instance;
    static inline std::atomic<bool> s_isFullScreenAdsShowing = false;
    static inline std::atomic<std::int64_t> s_lastFullscreenAdsShown = 0;

    const std::unique_ptr<BaseAdsMediation> adsMediation;
    const std::unique_ptr<BaseAdsMediation> _admobMediation;
    Handle<QVNMainThreadDispatcher> _dispatcher;

    // Shared with the networks' threads

    std::atomic<std::thread::id> mainThread;
    LoadState _interstitial, _rewarded, _rewardedInterstitial, _aoa;
    std::atomic<bool> gotRewarded = false;
    std::atomic<ShowKind> _unansweredShow = ShowKind::None;
    /// The answer stream of a show that timed out, while its network has yet to answer it; and
    /// while a reward of it may still come, which is up to a frame longer.
    std::atomic<ShowKind> _lateAnswerDue = ShowKind::None, _lateRewardDue = ShowKind::None;
    std::atomic<bool> _lastAdmobAoaLoadFailed = false;
    std::atomic<const BaseAdsMediation*> _loadedAoaSource = nullptr;
    std::atomic<std::int64_t> _lastAdMediationLoadedTimestamp = 0;

    // Main thread only

    bool _isShowPending = false;
    /// Counts the shows, so that a wait for an answer knows whether its show is still the latest.
    int _showNumber = 0;
    Handle<Component> _showReservedBy;
    bool _isAoaShowing = false;
    Callback<bool> onIntersititalFinished;
    Callback<> onRewardedShowFailed;
    Callback<bool> onRewardedFinished;
    Callback<> onRewardedInterstitialShowFailed;
    Callback<bool> onRewardedInterstitialFinished;
    Callback<> _onAoaFinished;
    Callback<> _onConsentFinished;

    AppearanceStack _bannerAppearances, _mrecAppearances;
    BaseAdsMediation* _bannerMediation = nullptr;
    bool _isBannerShowing = false;
    /// Banner loads that failed, on either network, since one last filled.
    int _bannerFailures = 0;
    /// Counts the changes of the banner, so that a fallback that waits knows if it is still due.
    int _bannerFallbackNumber = 0;
    BannerPosition _lastBannerPosition = BannerPosition::Top;
    float _bannerHeightInPixels;
    float _mrecHeightInPixels;
};

}  // namespace QuorvaneFoundation
