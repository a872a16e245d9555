// The controller's banner and MREC stacks, and its choice of the banner's network.

#include <utility>

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Ads/BaseAdsMediation.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Util/UnixTime.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace QuorvaneFoundation {

/// How long a banner of the main network is kept, after it has loaded, when AdMob is preferred.
constexpr std::int64_t STOP_GAP_SECONDS = 7;

void AdsMediationController::ListenToBanners() {
    adsMediation->OnBannerLoaded.Add(*this, [this] {
        // Taken as the news arrives, not when the main thread gets to it, so a busy frame does not
        // make the banner look younger.
        _lastAdMediationLoadedTimestamp = UnixTime::NowSeconds();
        RunOnMainThread([this] {
            // A fill by either network ends the run of failures, so the next failure is again
            // answered at once.
            _bannerFailures = 0;
            UpdateBannerHeight(*adsMediation);
        });
    });
    adsMediation->OnBannerLoadFailed.Add(*this, [this] {
        // With collapsible banners off, the main network's failure does not bring in AdMob;
        // AdMob's failure has no such test.
        if (!QVNData::CollapsibleBannerEnabled()) return;
        RunOnMainThread([this] { FallBack(*adsMediation, *_admobMediation); });
    });
    _admobMediation->OnBannerLoaded.Add(*this, [this] {
        RunOnMainThread([this] {
            _bannerFailures = 0;
            UpdateBannerHeight(*_admobMediation);
        });
    });
    _admobMediation->OnBannerLoadFailed.Add(
        *this, [this] { RunOnMainThread([this] { FallBack(*_admobMediation, *adsMediation); }); });
}

void AdsMediationController::PushBannerAppearance(SceneObject& ownerObject, BannerPosition position,
                                                  bool show, bool shouldShow,
                                                  bool showCollapsibleBanner) {
    _bannerAppearances.Push({ownerObject, position, show, showCollapsibleBanner}, shouldShow);
    UpdateBannerAppearance();
}

void AdsMediationController::PopBannerAppearance(SceneObject& ownerObject, bool shouldShow) {
    _bannerAppearances.Pop(ownerObject, shouldShow);
    UpdateBannerAppearance();
}

void AdsMediationController::ClearBannerAppearance() {
    _bannerAppearances.Clear();
    UpdateBannerAppearance();
}

bool AdsMediationController::CollapsibleBannerFallbackEnabled() const {
    return QVNData::CollapsibelBannerFallbackEnabled();
}

void AdsMediationController::UpdateBannerAppearance() {
    // No wish on the stack means that the banner is hidden.
    if (const BannerAppearance* wanted = _bannerAppearances.Wanted()) {
        ShowBanner(wanted->position, wanted->showCollapsibleBanner);
    } else {
        HideBanner();
    }
}

void AdsMediationController::ShowBanner(BannerPosition position, bool showCollapsibleBanner) {
    // Makes a fallback that is still waiting out of date, since this show settles the banner
    // itself.
    ++_bannerFallbackNumber;
    // A main network banner loaded at 100 is kept by a show at 106 and dropped by one at 107.
    // Before its first load the time is 0, which counts as long ago.
    if (UnixTime::NowSeconds() - _lastAdMediationLoadedTimestamp >= STOP_GAP_SECONDS) {
        DropStopGapBanner();
    }
    // Empty at the start and after a drop. Otherwise the network that FallBack chose stays in use.
    if (!_bannerMediation) {
        _bannerMediation =
            (QVNData::CollapsibleBannerEnabled() ? _admobMediation : adsMediation).get();
    }
    // Both fields are set before the network is asked, because a load that fails on the spot runs
    // FallBack inside that call, and it reads them.
    _isBannerShowing = true;
    _lastBannerPosition = position;
    _bannerMediation->ShowBanner(position, showCollapsibleBanner);
}

void AdsMediationController::HideBanner() {
    ++_bannerFallbackNumber;
    if (_bannerMediation) _bannerMediation->HideBanner();
    DropStopGapBanner();
    _isBannerShowing = false;
}

void AdsMediationController::DropStopGapBanner() {
    const bool isAdmobPreferred =
        QVNData::CollapsibleBannerEnabled() && CollapsibleBannerFallbackEnabled();
    // Applies only while the main network stands in for a preferred AdMob; in other cases its
    // banner is left alone.
    if (!isAdmobPreferred || _bannerMediation != adsMediation.get()) return;
    adsMediation->DestroyBanner();
    _bannerMediation = nullptr;
}

// The other network is asked at once. When it has no banner either, the two take turns ever more
// slowly, as loads are retried, until one fills or the banner is no longer wanted.
void AdsMediationController::FallBack(BaseAdsMediation& from, BaseAdsMediation& to) {
    // Without a network connection the other side would fail too, so the current choice stays.
    if (!CollapsibleBannerFallbackEnabled() || !Application::IsNetworkReachable()) return;
    // Destroyed first, so that the network that failed cannot fill later beside the other one.
    from.DestroyBanner();
    _bannerMediation = &to;
    // While hidden, only the choice changes, and the next show uses it.
    if (!_isBannerShowing) return;
    if (++_bannerFailures == 1) return to.ShowBanner(_lastBannerPosition);

    // The second failure in a row waits 2 seconds, the third 4, the fourth 8, and from the sixth
    // on it is 32.
    const float seconds = RetryDelaySeconds(_bannerFailures - 1);
    StartRoutine(FallBackAfter(seconds, to, ++_bannerFallbackNumber));
}

// A show or hide of the banner in the meantime has settled it without the wait.
Routine AdsMediationController::FallBackAfter(float seconds, BaseAdsMediation& to, int number) {
    co_await RealSeconds(seconds);
    // The number rules out a later show, hide or fallback; the other two tests confirm that the
    // banner is still wanted and from this network.
    if (number == _bannerFallbackNumber && _isBannerShowing && _bannerMediation == &to) {
        // Asks the network directly. The controller's ShowBanner could drop the main network here
        // and return to AdMob, so the two would not take turns.
        to.ShowBanner(_lastBannerPosition);
    }
}

void AdsMediationController::UpdateBannerHeight(const BaseAdsMediation& source) {
    const float height = source.BannerHeightInPixels();
    // The new height is stored in any case, but the event is raised only when it differs from the
    // old one.
    if (std::exchange(_bannerHeightInPixels, height) != height) OnBannerHeightChanged.Raise();
}

void AdsMediationController::PushMrecAppearance(SceneObject& ownerObject, BannerPosition position,
                                                bool show, bool shouldShow) {
    _mrecAppearances.Push({ownerObject, position, show, false}, shouldShow);
    UpdateMrecAppearance();
}

void AdsMediationController::PopMrecAppearance(SceneObject& ownerObject, bool shouldShow) {
    _mrecAppearances.Pop(ownerObject, shouldShow);
    UpdateMrecAppearance();
}

void AdsMediationController::ClearMrecAppearance() {
    _mrecAppearances.Clear();
    UpdateMrecAppearance();
}

void AdsMediationController::UpdateMrecAppearance() {
    if (const BannerAppearance* wanted = _mrecAppearances.Wanted()) {
        ShowMrec(wanted->position);
    } else {
        HideMrec();
    }
}

void AdsMediationController::ShowMrec(BannerPosition position) {
    // MRECs come from the main network alone; AdMob's are not used here.
    adsMediation->ShowMrec(position);
}

void AdsMediationController::HideMrec() {
    adsMediation->HideMrec();
}

}  // namespace QuorvaneFoundation
