/*
 * Asks CrossPromotionAdManager for one ad, fills in the texts and the video, and plays it while
 * enabled. The ad may come before or after enabling, so whichever of OnEnable and
 * OnAdRequestCompleted runs second starts the video and reports the impression. A click is
 * reported first and then opens the tracking address.
 */
#include "QuorvaneFoundation/CrossPromotion/QVNVideoAdController.h"

#include <utility>

#include "QuorvaneFoundation/CrossPromotion/CrossPromotionAdManager.h"
#include "engine/core/Random.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/runtime/Application.h"
#include "engine/ui/UiText.h"
#include "platform/video/VideoPlayer.h"

namespace QuorvaneFoundation {
namespace {

/// The system would hand any other address to whichever program claims it.
bool MayBeOpened(const std::string& url) {
    return Url::IsWebAddress(url) || Http::SchemeOf(url) == "market";
}

}  // namespace

void QVNVideoAdController::OnStart() {
    StartRoutine(RequestInNextFrame());
}

Routine QVNVideoAdController::RequestInNextFrame() {
    // RequestAd may call back at once when the list is already held; the wait puts that after
    // OnStart has returned.
    co_await NextFrame();
    CrossPromotionAdManager::Instance().RequestAd(
        {*this, &QVNVideoAdController::OnAdRequestCompleted});
}

void QVNVideoAdController::OnAdRequestCompleted(const QVNAd& ad) {
    // Set before Present, whose impression report does nothing without an ad.
    _ad = ad;
    _videoPlayer->SetUrl(ad.videoUrl);
    _txtTitle->SetText(ad.title);
    // An ad without such texts leaves the label as it is.
    if (!ad.ctaTexts.empty()) _txtCta->SetText(Random::Pick(ad.ctaTexts));
    if (_isPresenting) Present();
    _videoLoaded = true;
    OnAdReceived.Raise();
}

void QVNVideoAdController::OnEnable() {
    _isPresenting = true;
    if (_videoLoaded) Present();
}

void QVNVideoAdController::OnDisable() {
    _isPresenting = false;
    _videoPlayer->Pause();
}

void QVNVideoAdController::OnDestroy() {
    CrossPromotionAdManager::Instance().RemovePendingListener(
        {*this, &QVNVideoAdController::OnAdRequestCompleted});
}

void QVNVideoAdController::Present() {
    _videoPlayer->Play();
    ReportImpression();
}

void QVNVideoAdController::ReportImpression() {
    // Without an ad the exchange is not reached, so a call that comes too early does not use up
    // the one report. Enabling again replays the video but reports nothing.
    if (!_ad || std::exchange(_impressionReported, true)) return;
    CrossPromotionAdManager::Instance().ReportImpression(*_ad, _placement);
}

void QVNVideoAdController::OnCtaClick() {
    // An address that may not be opened is not reported as a click either.
    if (!_ad || !MayBeOpened(_ad->trackingUrl)) return;
    CrossPromotionAdManager::Instance().ReportClick(*_ad, _placement);
    Application::OpenUrl(CrossPromotionAdManager::GetContextTrackingUrl(*_ad, _placement));
}

}  // namespace QuorvaneFoundation
