// The controller's interstitial, rewarded and rewarded-interstitial ads.

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"
#include "QuorvaneFoundation/Util/UnixTime.h"
#include "engine/core/Log.h"

namespace QuorvaneFoundation {

std::int64_t AdsMediationController::MilisecondsFromLastFullscreenAdsShown() {
    return UnixTime::NowMilliseconds() - s_lastFullscreenAdsShown;
}

void AdsMediationController::BeginShow(ShowKind kind, bool isAvailable) {
    _isShowPending = true;
    _showReservedBy = nullptr;
    if (isAvailable) s_isFullScreenAdsShowing = true;
    _unansweredShow = kind;
    StartRoutine(FailIfUnanswered(kind, ++_showNumber));
}

// IronSource shows a rewarded interstitial as a rewarded video, and tells the video's notices as
// those of the format that it was asked for last: the late answer of one may come as the other's.
AdsMediationController::ShowKind AdsMediationController::AnswerStream(ShowKind kind) {
    return kind == ShowKind::RewardedInterstitial ? ShowKind::Rewarded : kind;
}

// The notices name no show, but a network answers its shows one by one: after a show has timed
// out, the next closing or failure of its format is that show's, not the one now in front of the
// player.
bool AdsMediationController::TakeAnswer(ShowKind kind) {
    ShowKind late = AnswerStream(kind);
    if (_lateAnswerDue.compare_exchange_strong(late, ShowKind::None)) {
        Log::Warning("A full-screen ad's network answered after its show had ended; not heard");
        RunOnMainThread([this, late] { StartRoutine(ForgetLateReward(late)); });
        return false;
    }
    return _unansweredShow.compare_exchange_strong(kind, ShowKind::None);
}

void AdsMediationController::TakeReward() {
    if (_lateRewardDue != ShowKind::Rewarded) gotRewarded = true;
}

// As a reward may follow its closing by a frame.
Routine AdsMediationController::ForgetLateReward(ShowKind stream) {
    co_await NextFrame();
    _lateRewardDue.compare_exchange_strong(stream, ShowKind::None);
}

// A network that never answers would otherwise keep every later show waiting for good.
Routine AdsMediationController::FailIfUnanswered(ShowKind kind, int showNumber) {
    // A show that begins while an earlier one's answer is due may have had its own answer taken for
    // that one, which the network lost. It leaves none due, or a network that loses an answer would
    // fail every later show.
    const bool wasAnswerDue = _lateAnswerDue != ShowKind::None;
    co_await Seconds(UNANSWERED_SHOW_SECONDS);
    if (showNumber != _showNumber || _unansweredShow != kind) co_return;
    // Before the show gives up, so that an answer that comes meanwhile is the late one.
    const ShowKind stream = AnswerStream(kind);
    if (!wasAnswerDue) _lateAnswerDue = _lateRewardDue = stream;
    ShowKind unanswered = kind;
    if (!_unansweredShow.compare_exchange_strong(unanswered, ShowKind::None)) {
        // Its answer came after all.
        if (!wasAnswerDue) _lateAnswerDue = _lateRewardDue = ShowKind::None;
        co_return;
    }
    Log::Warning("A full-screen ad had no answer from its network in {} s",
                 UNANSWERED_SHOW_SECONDS);
    FailShow(kind);
}

std::function<void()> AdsMediationController::FailureHandler(ShowKind kind) {
    return [this, kind] {
        if (TakeAnswer(kind)) FailShow(kind);
    };
}

void AdsMediationController::FailShow(ShowKind kind) {
    switch (kind) {
        case ShowKind::Interstitial:
            return EndInterstitial(false);
        case ShowKind::Rewarded:
            ReportShowFailed(onRewardedShowFailed);
            return LoadRewardedAds();
        case ShowKind::RewardedInterstitial:
            return ReportShowFailed(onRewardedInterstitialShowFailed);
        case ShowKind::None:
            return;
    }
}

void AdsMediationController::MarkShowEnded() {
    // In this order, so that the main thread never sees "not showing" with the earlier ad's time.
    s_lastFullscreenAdsShown = UnixTime::NowMilliseconds();
    s_isFullScreenAdsShowing = false;
}

void AdsMediationController::ReportShowFailed(const Callback<>& slot) {
    MarkShowEnded();
    RunOnMainThread([this, &slot] {
        _isShowPending = false;
        Report(slot);
    });
}

// Some networks announce the reward only after the closing, so without one the result waits a
// frame for it. One that has come is reported at once: the player may leave the app in that frame.
Routine AdsMediationController::ReportReward(const Callback<bool>& slot, bool spendsReward) {
    if (!gotRewarded) co_await NextFrame();
    s_isFullScreenAdsShowing = false;
    _isShowPending = false;
    Report(slot, spendsReward ? gotRewarded.exchange(false) : gotRewarded.load());
}

// Interstitial ads

void AdsMediationController::ListenToInterstitials() {
    BaseAdsMediation& source = *adsMediation;
    source.OnInterstitialLoaded.Add(*this, [this] { _interstitial.MarkLoaded(); });
    source.OnInterstitialLoadFailed.Add(
        *this, [this] { RetryWithBackOff(_interstitial, &Self::LoadInterstitial); });
    source.OnInterstitialClosed.Add(*this, [this] {
        if (TakeAnswer(ShowKind::Interstitial)) EndInterstitial(true);
    });
    source.OnInterstitialDisplayFailed.Add(*this, FailureHandler(ShowKind::Interstitial));
}

void AdsMediationController::InitInterstitial() {
    StartRoutine(AfterIdsAreSettled([this] {
        adsMediation->InitInterstitial();
        LoadInterstitial();
    }));
}

void AdsMediationController::LoadInterstitial() {
    _interstitial.MarkRequested();
    adsMediation->LoadInterstitial();
}

bool AdsMediationController::IsInterstitialAvailable() const {
    return adsMediation->IsInterstitialAvailable();
}

std::string AdsMediationController::LoadedInterstitialNetwork() const {
    return adsMediation->LoadedInterstitialNetworkName();
}

void AdsMediationController::ShowInterstitial(const std::string& placement,
                                              Callback<bool> onFinished) {
    onIntersititalFinished = std::move(onFinished);
    BeginShow(ShowKind::Interstitial, IsInterstitialAvailable());
    adsMediation->ShowInterstitial(placement);
}

void AdsMediationController::EndInterstitial(bool wasShown) {
    MarkShowEnded();
    RunOnMainThread([this, wasShown] {
        _isShowPending = false;
        Report(onIntersititalFinished, wasShown);
    });
    LoadInterstitial();
}

// Rewarded ads

void AdsMediationController::ListenToRewardedAds() {
    BaseAdsMediation& source = *adsMediation;
    source.OnRewardedLoaded.Add(*this, [this] {
        _rewarded.MarkLoaded();
        OnRewarededReady.Raise(true);
    });
    source.OnRewardedLoadFailed.Add(
        *this, [this] { RetryWithBackOff(_rewarded, &Self::LoadRewardedAds); });
    source.OnRewardedSuccess.Add(*this, [this] { TakeReward(); });
    source.OnRewardedClosed.Add(*this, [this] {
        if (!TakeAnswer(ShowKind::Rewarded)) return;
        MarkShowEnded();
        // First, as the result may begin the next show.
        LoadRewardedAds();
        RunOnMainThread([this] { StartRoutine(ReportReward(onRewardedFinished, true)); });
    });
    source.OnRewardedDisplayFailed.Add(*this, FailureHandler(ShowKind::Rewarded));
}

void AdsMediationController::InitRewardedAds() {
    StartRoutine(AfterIdsAreSettled([this] {
        adsMediation->InitRewardedAds();
        LoadRewardedAds();
    }));
}

void AdsMediationController::LoadRewardedAds() {
    _rewarded.MarkRequested();
    adsMediation->LoadRewardedAds();
}

bool AdsMediationController::IsRewardedAvailable() const {
    return adsMediation->IsRewardedAdsAvailable();
}

std::string AdsMediationController::LoadedRewardedNetwork() const {
    return adsMediation->LoadedRewardedNetworkName();
}

void AdsMediationController::ShowRewardedAds(const std::string& placement, Callback<> onShowFailed,
                                             Callback<bool> onFinished) {
    gotRewarded = false;
    onRewardedShowFailed = std::move(onShowFailed);
    onRewardedFinished = std::move(onFinished);
    BeginShow(ShowKind::Rewarded, IsRewardedAvailable());
    adsMediation->ShowRewardedAds(placement);
}

// Rewarded interstitials

// The main network shows them, and its results count as well as AdMob's: IronSource has none of its
// own, and shows a rewarded video in their place.
void AdsMediationController::ListenToRewardedInterstitials() {
    _admobMediation->OnRewardedInterstitialLoaded.Add(
        *this, [this] { _rewardedInterstitial.MarkLoaded(); });
    _admobMediation->OnRewardedInterstitialLoadFailed.Add(*this, [this] {
        RetryWithBackOff(_rewardedInterstitial, &Self::LoadRewardedInterstitialAds);
    });
    for (BaseAdsMediation* source : {_admobMediation.get(), adsMediation.get()}) {
        source->OnRewardedInterstitialSuccess.Add(*this, [this] { TakeReward(); });
        source->OnRewardedInterstitialClosed.Add(*this, [this] {
            if (!TakeAnswer(ShowKind::RewardedInterstitial)) return;
            s_lastFullscreenAdsShown = UnixTime::NowMilliseconds();
            LoadRewardedInterstitialAds();
            RunOnMainThread(
                [this] { StartRoutine(ReportReward(onRewardedInterstitialFinished, false)); });
        });
        source->OnRewardedInterstitialDisplayFailed.Add(
            *this, FailureHandler(ShowKind::RewardedInterstitial));
    }
}

void AdsMediationController::InitRewardedInterstitialAds() {
    adsMediation->InitRewardedInterstitialAds();
    LoadRewardedInterstitialAds();
}

void AdsMediationController::LoadRewardedInterstitialAds() {
    adsMediation->LoadRewardedInterstitial();
}

bool AdsMediationController::IsRewardedInterstitialAvailable() const {
    return adsMediation->IsRewardedInterstitialAvailable();
}

void AdsMediationController::ShowRewardedInterstitial(const std::string& placement,
                                                      Callback<> onShowFailed,
                                                      Callback<bool> onFinished) {
    gotRewarded = false;
    onRewardedInterstitialShowFailed = std::move(onShowFailed);
    onRewardedInterstitialFinished = std::move(onFinished);
    BeginShow(ShowKind::RewardedInterstitial, IsRewardedInterstitialAvailable());
    adsMediation->ShowRewardedInterstitial(placement);
}

}  // namespace QuorvaneFoundation
