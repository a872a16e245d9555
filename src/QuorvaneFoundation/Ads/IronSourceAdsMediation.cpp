/*
 * Adapts the ironSource SDK to the mediation interface. Init wires the SDK's events to the base
 * class's notices, and interstitial loads wait in a queue until the SDK reports that it is ready.
 * Both rewarded formats share one video, and a flag set before the show picks the notices for its
 * outcome. Banners are loaded by the first ShowBanner and then shown, hidden or moved; a mutex
 * guards the wish to show one against events on the network's thread.
 */
#include "QuorvaneFoundation/Ads/IronSourceAdsMediation.h"

#include "QuorvaneFoundation/Ads/FirebaseAdsRevenueLogger.h"
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "engine/core/Utf8.h"
#include "platform/ads/ConsentPlatform.h"

namespace QuorvaneFoundation {

using namespace platform;
using QuorvaneAppSettingsLoader::AppSettings;
using QuorvaneConstants::AD_NETWORK_NAME_NONE;
using Adapter = IronSourceAdsMediation;

void IronSourceAdsMediation::Init() {
    // Until the player has answered, nothing is claimed either way.
    if (const auto answer = ConsentPlatform::Instance().Answer()) _agent.setConsent(*answer);
    _agent.shouldTrackNetworkState(true);

    // Added before init, so that no early event is missed. Without the completion event MarkReady
    // would not run, and the loads that wait for it would stay in the queue.
    ListenToInterstitials();
    ListenToRewardedVideos();
    _agent.onImpressionDataReadyEvent.Add(*this, &Adapter::LogImpression);
    _agent.onSdkInitializationCompletedEvent.Add(*this, [this] { _pendingActions.MarkReady(); });

    _isAdaptiveBanner = AppSettings().AdaptiveBannerEnabled;
    _agent.init(AppSettings().AndroidIronSourceDevKey,
                {IronSourceAdUnits::INTERSTITIAL, IronSourceAdUnits::REWARDED_VIDEO});

    // These can follow init, which is not asked for banners here.
    _agent.banner.onAdLoadedEvent.Add(*this, &Adapter::HandleBannerLoaded);
    _agent.banner.onAdLoadFailedEvent.Add(*this, &Adapter::InvokeOnBannerLoadFailed);
}

void IronSourceAdsMediation::ListenToInterstitials() {
    IronSourceInterstitialEvents& events = _agent.interstitial;
    events.onAdReadyEvent.Add(*this, [this](const std::string& network) {
        _loadedInterstitialNetworkName.Set(network);
        InvokeOnInterstitialLoaded(network);
    });
    events.onAdLoadFailedEvent.Add(*this, [this] {
        // Cleared so that the name of an earlier ad's network is not taken for a loaded one.
        _loadedInterstitialNetworkName.Set(AD_NETWORK_NAME_NONE);
        InvokeOnInterstitialLoadFailed();
    });
    events.onAdShowSucceededEvent.Add(*this, &Adapter::LogInterShowSuccessEvent);
    events.onAdShowFailedEvent.Add(*this, &Adapter::InvokeOnInterstitialDisplayFailed);
    events.onAdClosedEvent.Add(*this, &Adapter::InvokeOnInterstitialClosed);
}

void IronSourceAdsMediation::ListenToRewardedVideos() {
    IronSourceRewardedVideoEvents& events = _agent.rewardedVideo;
    events.onAdAvailableEvent.Add(*this, [this](const std::string& network) {
        _loadedRewardedNetworkName.Set(network);
        InvokeOnRewardedLoaded(network);
    });
    // Clears the name alone; no load failure is reported, as the network goes on loading videos by
    // itself.
    events.onAdUnavailableEvent.Add(
        *this, [this] { _loadedRewardedNetworkName.Set(AD_NETWORK_NAME_NONE); });
    events.onAdRewardedEvent.Add(*this, [this] {
        LogRewardedShowSuccessEvent();
        _isRewardedInterstitialShow ? InvokeOnRewardedInterstitialSuccess()
                                    : InvokeOnRewardedSuccess();
    });
    events.onAdShowFailedEvent.Add(*this, [this] {
        _isRewardedInterstitialShow ? InvokeOnRewardedInterstitialDisplayFailed()
                                    : InvokeOnRewardedDisplayFailed();
    });
    events.onAdClosedEvent.Add(*this, [this] {
        _isRewardedInterstitialShow ? InvokeOnRewardedInterstitialClosed()
                                    : InvokeOnRewardedClosed();
    });
}

void IronSourceAdsMediation::LogImpression(const IronSourceImpressionData& impression) {
    const std::string unit = Utf8::ToUpper(impression.adUnit);
    // Tested first, so a unit \"banner\" with placement \"home_mrec\" counts as an MREC. The unit
    // matches in either case, but the placement must contain \"mrec\" in lower case.
    if (unit == "MREC" || impression.placement.find("mrec") != std::string::npos) {
        LogMrecShowSuccessEvent();
    } else if (unit == "BANNER") {
        LogBannerShowSuccessEvent();
    }
    // Revenue is logged for all impressions, including formats that neither branch above counts.
    FirebaseAdsRevenueLogger::LogIronSourceRevenue(impression);
}

void IronSourceAdsMediation::LoadInterstitial() {
    // The load waits for the SDK, whereas the show methods go straight to the agent.
    _pendingActions.RunWhenReady([this] { _agent.loadInterstitial(); });
}

void IronSourceAdsMediation::ShowInterstitial(const std::string& placement) {
    _currentInterPlacement.Set(placement);
    _agent.showInterstitial(placement);
}

void IronSourceAdsMediation::ShowRewardedAds(const std::string& placement) {
    ShowRewardedVideo(placement, false);
}

void IronSourceAdsMediation::ShowRewardedInterstitial(const std::string& placement) {
    ShowRewardedVideo(placement, true);
}

void IronSourceAdsMediation::ShowRewardedVideo(const std::string& placement,
                                               bool asRewardedInterstitial) {
    // Before the show, as the network may answer at once on its own thread.
    _isRewardedInterstitialShow = asRewardedInterstitial;
    _currentRewardedPlacement.Set(placement);
    _agent.showRewardedVideo(placement);
}

void IronSourceAdsMediation::ShowBanner(BannerPosition position) {
    std::scoped_lock lock(_bannerMutex);
    _isBannerShowing = true;
    if (!_isBannerLoaded) {
        // Init leaves banners out of its list, so they are started here, and again on the first
        // show after DestroyBanner.
        _agent.init(AppSettings().AndroidIronSourceDevKey, {IronSourceAdUnits::BANNER});
        LoadBanner(position);
    } else if (position != _currentBannerPosition) {
        // A banner's edge is fixed when it is loaded, so a move means a new banner.
        // _isBannerLoaded stays true meanwhile, because LoadBannerNextFrame takes false to mean
        // that the banner is no longer wanted.
        _agent.destroyBanner();
        QVNMainThreadDispatcher::Instance().Enqueue(LoadBannerNextFrame(*this, position));
    } else {
        _agent.displayBanner();
    }
    // A waiting LoadBannerNextFrame compares its position with this. If a top banner is sent to
    // the bottom and back within one frame, the bottom load is dropped and the top one goes ahead.
    _currentBannerPosition = position;
}

Routine IronSourceAdsMediation::LoadBannerNextFrame(Handle<IronSourceAdsMediation> self,
                                                    BannerPosition position) {
    co_await NextFrame();
    // A banner destroyed since is no longer wanted from this network, and one loaded now would stay
    // on screen with nobody to hide it.
    if (self && self->_isBannerLoaded && self->_currentBannerPosition == position) {
        self->LoadBanner(position);
    }
}

void IronSourceAdsMediation::LoadBanner(BannerPosition position) {
    IronSourceBannerSize size;
    float height = BANNER_HEIGHT_UNITS;
    if (_isAdaptiveBanner) {
        const float width = _agent.getDeviceScreenWidth();
        // The adaptive height may exceed the standard one but is not allowed below it.
        height = std::max(_agent.getMaximalAdaptiveHeight(width), BANNER_HEIGHT_UNITS);
        size = {.adaptive = true, .containerWidth = width, .containerHeight = height};
    }
    _bannerHeightInPixels = ToPixels(height);

    // Every position other than Bottom goes to the top edge.
    const auto edge = position == BannerPosition::Bottom ? IronSourceBannerPosition::BOTTOM
                                                         : IronSourceBannerPosition::TOP;
    _agent.loadBanner(size, edge, _currentBannerPlacement);
    // Set at the request, not at the network's answer, so that a second ShowBanner in between does
    // not load another banner.
    _isBannerLoaded = true;
}

void IronSourceAdsMediation::HandleBannerLoaded() {
    {
        std::scoped_lock lock(_bannerMutex);
        // The load may finish after HideBanner, and the new banner would then appear unasked. The
        // lock ends with this block, so InvokeOnBannerLoaded runs without it.
        if (!_isBannerShowing) _agent.hideBanner();
    }
    InvokeOnBannerLoaded();
}

void IronSourceAdsMediation::HideBanner() {
    std::scoped_lock lock(_bannerMutex);
    _isBannerShowing = false;
    _agent.hideBanner();
}

void IronSourceAdsMediation::DestroyBanner() {
    _agent.destroyBanner();
    // Makes the next ShowBanner load afresh, and stops a reload that still waits for its frame.
    _isBannerLoaded = false;
}

}  // namespace QuorvaneFoundation
