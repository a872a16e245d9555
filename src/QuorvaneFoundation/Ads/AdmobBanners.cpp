/*
 * Shows the banner and the MREC in views that it creates, listens to and destroys. Showing the
 * banner first settles whether a new collapsible id is due, then drops the view if it must be
 * reloaded, and loads another if none is left. An impression or a failed load starts the wait
 * after which RefreshBanner forces the next load, so the cycle keeps itself going while the banner
 * is wanted and the app is not paused. The MREC has no such cycle and is loaded again only when
 * its position changes.
 */
#include <random>
#include <utility>

#include <fmt/format.h>

#include "QuorvaneFoundation/Ads/AdmobAdsMediation.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Util/UnixTime.h"
#include "engine/runtime/Screen.h"

namespace QuorvaneFoundation {
namespace {

using namespace platform;
using QuorvaneAppSettingsLoader::AppSettings;

// Builds a random id in the version 4 UUID layout: the third group starts with a fixed 4, and the
// fourth is forced into 8000 to bfff, as 0x1234 becomes 0x9234.
std::string NewGuid() {
    std::random_device random;
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", random(), random() & 0xffff,
                       random() & 0xfff, 0x8000 | (random() & 0x3fff), random() & 0xffff, random());
}

/// Stops listening first, so that a notice under way isn't taken for one of the next view.
void DestroyView(std::shared_ptr<BannerView>& view) {
    if (!view) return;
    view->OnAdPaid.Clear();
    view->OnBannerAdLoaded.Clear();
    view->OnBannerAdLoadFailed.Clear();
    view->OnAdImpressionRecorded.Clear();
    // The caller's pointer is null before Destroy runs, while the temporary keeps the view alive
    // until the call returns.
    std::exchange(view, nullptr)->Destroy();
}

AdPosition MrecPosition(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return {AdPosition::Top};
        case BannerPosition::Bottom:
            return {AdPosition::Bottom};
        case BannerPosition::TopLeft:
            return {AdPosition::TopLeft};
        case BannerPosition::TopRight:
            return {AdPosition::TopRight};
        case BannerPosition::BottomLeft:
            return {AdPosition::BottomLeft};
        case BannerPosition::BottomRight:
            return {AdPosition::BottomRight};
        case BannerPosition::CenterLeft:
            // On a screen of 1080 by 2400 this gives the offsets -270 and 1200, and CenterRight
            // gives 270 and 1200. LoadMrec also tells these two places apart by their Custom
            // value.
            return {AdPosition::Custom, -Screen::Width() / 4, Screen::Height() / 2};
        case BannerPosition::CenterRight:
            return {AdPosition::Custom, Screen::Width() / 4, Screen::Height() / 2};
        default:
            return {AdPosition::Center};
    }
}

}  // namespace

void AdmobAdsMediation::ShowBanner(BannerPosition position, bool showCollapsibleBanner) {
    // Kept because a refresh passes false for its own collapsible argument and looks here instead.
    _currentShowCollapsible = showCollapsibleBanner;
    ShowBanner(position, showCollapsibleBanner, false);
}

void AdmobAdsMediation::ShowBanner(BannerPosition position, bool showCollapsibleBanner,
                                   bool forceReload) {
    // Has to come before the test below, since an id made here is itself a reason to reload.
    RenewCollapsibleIdIfDue(showCollapsibleBanner, forceReload);

    // Strictly more than 5 seconds: a banner loaded at 100 may be reloaded for an id from 106 on.
    const bool hasRested =
        UnixTime::NowSeconds() - _lastBannerLoaded > MIN_TIME_BETWEEN_BANNER_REFRESH;
    // An id that comes too early is not lost. It stays unsent, and a later show reloads the banner
    // for it.
    if (forceReload || position != _currentBannerPosition ||
        (HasUnsentCollapsibleId() && hasRested)) {
        DestroyView(bannerView);
    }
    // Set before the load, because a failure on the spot can lead to DestroyBanner, which clears
    // it; setting it afterwards would undo that.
    _isBannerShowing = true;
    if (!bannerView) LoadBanner(position);
    // A load that fails on the spot has the controller destroy the banner.
    if (bannerView) bannerView->Show();
}

void AdmobAdsMediation::RenewCollapsibleIdIfDue(bool showCollapsibleBanner, bool forceReload) {
    const std::int64_t now = UnixTime::NowSeconds();
    // Until the first load the interval keeps restarting, so the first banner does not count as
    // due.
    if (_loadCount == 0) _lastCollapsibleTimestamp = now;

    const bool isDue = showCollapsibleBanner &&
                       now - _lastCollapsibleTimestamp > QVNData::CollapsibleBannerInterval();
    // A refresh cannot be due by time, as it passes false above; it gets a new id only through
    // this setting and the remembered wish.
    const bool expandsOnRefresh = forceReload && _currentShowCollapsible &&
                                  QVNData::CollapsibleBannerExpandOnRefreshEnabled();
    if (!isDue && !expandsOnRefresh) return;
    _currentCollapsibleUUID = NewGuid();
    _lastCollapsibleTimestamp = now;
}

void AdmobAdsMediation::LoadBanner(BannerPosition position) {
    // The load that starts here replaces the one the wait would have forced.
    _refreshWait.Get().Cancel();

    const bool atBottom = position == BannerPosition::Bottom;
    const AdSize size =
        AppSettings().AdaptiveBannerEnabled ? AdSize::AnchoredAdaptive : AdSize::Banner;
    // The local pointer keeps the view alive through LoadAd, even if a failure within that call
    // resets bannerView.
    const auto view =
        MobileAds::Instance().CreateBannerView(AppSettings().AdmobBannerAdUnitId(), size,
                                               {atBottom ? AdPosition::Bottom : AdPosition::Top});
    bannerView = view;
    _bannerHeightInPixels = view->HeightInPixels();
    // Listeners are attached before LoadAd so that an answer given at once is heard.
    ListenToBanner();

    AdRequest request;
    // The count is raised further down, so it is 0 here on the first load, which therefore never
    // asks for a collapsible banner.
    if (_loadCount > 0 && HasUnsentCollapsibleId()) {
        // Spends the id: unless a new one is made, the next load asks for a plain banner.
        _lastCollapsibleUUID = _currentCollapsibleUUID;
        request.extras["collapsible"] = atBottom ? "bottom" : "top";
    }
    _currentBannerPosition = position;
    ++_loadCount;
    view->LoadAd(request);
}

void AdmobAdsMediation::ListenToBanner() {
    bannerView->OnAdPaid.Add(*this, &Self::LogBannerRevenue);
    bannerView->OnBannerAdLoaded.Add(*this, [this] {
        _lastBannerLoaded = UnixTime::NowSeconds();
        InvokeOnBannerLoaded();
    });
    // If the controller answers the failure by destroying the banner, the wait begun here may
    // still run out, but RefreshBanner then finds no banner wanted.
    bannerView->OnBannerAdLoadFailed.Add(*this, [this] {
        InvokeOnBannerLoadFailed();
        AsyncRefreshBanner(QVNData::CollapsibleBannerAutoRefreshInterval());
    });
    bannerView->OnAdImpressionRecorded.Add(*this, [this] {
        LogCollapsibleBannerShowSuccessEvent();
        AsyncRefreshBanner(QVNData::CollapsibleBannerAutoRefreshInterval());
    });
}

// Keeps the view, so that showing it again at the same position needs no load unless a new id
// calls for one.
void AdmobAdsMediation::HideBanner() {
    if (bannerView) bannerView->Hide();
    _isBannerShowing = false;
}

void AdmobAdsMediation::DestroyBanner() {
    DestroyView(bannerView);
    _isBannerShowing = false;
    _refreshWait.Get().Cancel();
}

void AdmobAdsMediation::AsyncRefreshBanner(std::int64_t waitSeconds) {
    _refreshWait.Set(Timer::After(static_cast<double>(waitSeconds), {*this, &Self::RefreshBanner}));
}

void AdmobAdsMediation::RefreshBanner() {
    // Calls the private overload so that the remembered collapsible wish survives the refresh.
    if (_isBannerShowing && !_isAppPausing) ShowBanner(_currentBannerPosition, false, true);
}

void AdmobAdsMediation::ResumeBannerAutoRefresh() {
    _isAppPausing = false;
    // A wait that has outlasted the pause is left to finish.
    if (!_isBannerShowing || _refreshWait.Get().IsPending()) return;
    const std::int64_t age = UnixTime::NowSeconds() - _lastBannerLoaded;
    // With an interval of 30 seconds, a banner loaded 12 seconds ago gets 18 more, and one loaded
    // 50 seconds ago gets 1 instead of -20.
    AsyncRefreshBanner(
        std::max<std::int64_t>(1, QVNData::CollapsibleBannerAutoRefreshInterval() - age));
}

void AdmobAdsMediation::ShowMrec(BannerPosition position) {
    if (position != currentMrecPosition) DestroyView(mrecBannerView);
    if (!mrecBannerView) LoadMrec(position);
    mrecBannerView->Show();
}

void AdmobAdsMediation::LoadMrec(BannerPosition position) {
    const AdPosition place = MrecPosition(position);
    mrecBannerView = MobileAds::Instance().CreateBannerView(AppSettings().AdmobMrecBannerAdUnitId(),
                                                            AdSize::MediumRectangle, place);
    // Measured for the two custom places only; for the others the height keeps its earlier value.
    if (place.place == AdPosition::Custom) _mrecHeightInPixels = mrecBannerView->HeightInPixels();

    mrecBannerView->OnAdPaid.Add(*this, &Self::LogBannerRevenue);
    mrecBannerView->OnAdImpressionRecorded.Add(*this, &Self::LogMrecShowSuccessEvent);
    mrecBannerView->OnBannerAdLoaded.Add(*this, &Self::InvokeOnMrecLoaded);
    mrecBannerView->OnBannerAdLoadFailed.Add(*this, &Self::InvokeOnMrecLoadFailed);
    mrecBannerView->LoadAd(AdRequest());
    currentMrecPosition = position;
}

// The view is kept, so ShowMrec at the same position shows it without another load.
void AdmobAdsMediation::HideMrec() {
    if (mrecBannerView) mrecBannerView->Hide();
}

void AdmobAdsMediation::LogBannerRevenue(const AdValue& adValue) {
    LogAdImpressionWithPlacement(adValue, "banner", _currentBannerPlacement);
}

}  // namespace QuorvaneFoundation
