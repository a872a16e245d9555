/*
 * Adds the game's start-up delay, interval, notice and music handling to the base interstitial
 * flow.
 */
#include "services/ads/ShowInterstitialController.h"

#include "services/ads/ZOVAAdBreakPanel.h"
#include "services/config/RemoteConfigManager.h"
#include "shell/loading/LoadingCanvas.h"

namespace huevella {

void ShowInterstitialController::Show() {
    MusicBreak::MarkPosition();
    BaseShowInterstitialController::Show();
}

bool ShowInterstitialController::ShouldShowInterstitial() const {
    // As long as there is no LoadingCanvas to ask for the time since start-up, the answer is no.
    return BaseShowInterstitialController::ShouldShowInterstitial() && LoadingCanvas::Instance &&
           LoadingCanvas::Instance->CheckTimerOverInterstitialStartupSeconds();
}

std::int64_t ShowInterstitialController::MinShowIntervalInSeconds() const {
    return RemoteConfigManager::InterstitialShowInterval();
}

void ShowInterstitialController::ShowAdBreakPanel() {
    ZOVAAdBreakPanel::Show();
}

void ShowInterstitialController::HideAdBreakPanel() {
    ZOVAAdBreakPanel::Hide();
}

void ShowInterstitialController::OnDestroy() {
    BaseShowInterstitialController::OnDestroy();
    // Resumes the music if it is still paused for an ad; after OnPostAdsShowing has run, this does
    // nothing.
    music.End();
}

}  // namespace huevella
