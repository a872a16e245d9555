/*
 * Downloads the list of ads, hands random ones to those who ask, and posts reports of views and
 * clicks. A request is answered at once if the list is held; otherwise its callback is queued and
 * a download starts, unless one is running. A good download refreshes the cache file and a failed
 * one falls back on it; once there is a list, the queue is answered. Reports do not need the list,
 * but wait for the advertising id.
 */
#include "QuorvaneFoundation/CrossPromotion/CrossPromotionAdManager.h"

#include <utility>

#include <fmt/format.h>

#include "QuorvaneFoundation/MMP/MMPManager.h"
#include "QuorvaneFoundation/Network/RestClient.h"
#include "engine/core/Guard.h"
#include "engine/core/Random.h"
#include "engine/io/JsonHelper.h"
#include "engine/io/Settings.h"
#include "engine/net/Url.h"
#include "engine/runtime/Application.h"

namespace QuorvaneFoundation {

CrossPromotionAdManager& CrossPromotionAdManager::Instance() {
    static CrossPromotionAdManager instance;
    return instance;
}

std::string CrossPromotionAdManager::ADS_URL() {
    return Settings::Section(SETTINGS_SECTION).value("url", "") + ADS_PATH;
}

std::string CrossPromotionAdManager::AD_ACTION_URL() {
    return Settings::Section(SETTINGS_SECTION).value("url", "") + AD_ACTION_PATH;
}

Path CrossPromotionAdManager::CacheFilePath() {
    return Application::DataFolder() / CACHE_FILE_NAME;
}

void CrossPromotionAdManager::Initialize() {
    // Later calls do nothing, even if the first download failed; a new attempt then comes from
    // RequestAd.
    if (!std::exchange(_initialized, true)) LoadAds();
}

void CrossPromotionAdManager::RequestAd(AdCallback callback) {
    if (_ads) return AnswerWithRandomAd(callback);
    // Queued before the load starts, so that a result arriving within LoadAds would still reach
    // this callback.
    _pendingAdRequestActions.push_back(std::move(callback));
    LoadAds();
}

void CrossPromotionAdManager::RemovePendingListener(const AdCallback& callback) {
    // Finds the entry by equality, so the caller must build the callback from the same object and
    // method as for RequestAd.
    std::erase(_pendingAdRequestActions, callback);
}

void CrossPromotionAdManager::LoadAds() {
    if (!_adLoading && !_ads) LoadFromCloud();
}

void CrossPromotionAdManager::LoadFromCloud() {
    _adLoading = true;
    RestClient::Instance->Get(ADS_URL(), {*this, &CrossPromotionAdManager::OnDownloaded},
                              {*this, &CrossPromotionAdManager::OnDownloadFailed});
}

void CrossPromotionAdManager::OnDownloaded(const std::string& text) {
    _ads = JsonHelper::getJsonArray<QVNAd>(text);
    // Text that yields no list counts as a failed download. Returning before the write keeps the
    // previous cache file.
    if (!_ads) return OnDownloadFailed();

    _adLoading = false;
    std::ignore = Files::Write(CacheFilePath(), AsBytes(text));
    AnswerPendingRequests();
}

void CrossPromotionAdManager::OnDownloadFailed() {
    _adLoading = false;
    if (const auto text = Files::ReadText(CacheFilePath())) {
        _ads = JsonHelper::getJsonArray<QVNAd>(*text);
    }
    // Without a list those who wait go on waiting, and the next request tries again.
    if (_ads) AnswerPendingRequests();
}

void CrossPromotionAdManager::AnswerPendingRequests() {
    // The queue is moved out before the first call, so a callback that changes the member cannot
    // invalidate this loop.
    for (const AdCallback& callback : std::exchange(_pendingAdRequestActions, {})) {
        Guarded([&] { AnswerWithRandomAd(callback); });
    }
}

void CrossPromotionAdManager::AnswerWithRandomAd(const AdCallback& callback) const {
    // Needs _ads to be set, which both callers check first. An empty list still counts as loaded,
    // so the callback is dropped and no new download follows.
    if (!_ads->empty()) callback(Random::Pick(*_ads));
}

void CrossPromotionAdManager::ReportImpression(const QVNAd& ad, const std::string& placement) {
    Report(AdActionRequestBody::Builder::CreateImpression, ad.id, placement);
}

void CrossPromotionAdManager::ReportClick(const QVNAd& ad, const std::string& placement) {
    Report(AdActionRequestBody::Builder::CreateClick, ad.id, placement);
}

void CrossPromotionAdManager::Report(CreateBody create, int adId, const std::string& placement) {
    // Captures copies, because the advertising id may arrive after the caller's placement string
    // is gone.
    const auto send = [=](const std::string& advertisingId) {
        RestClient::Instance->Post(AD_ACTION_URL(),
                                   create(adId, advertisingId, placement).ToJson());
    };
    MMPManager::Instance().GetAdvertisingId({*this, send});
}

std::string CrossPromotionAdManager::GetContextTrackingUrl(const QVNAd& ad,
                                                           const std::string& placement) {
    // Ad 7 in an app with the id "app" and placement "default" gives "7;app;default". Escaping
    // keeps an "&" in the placement from ending the adgroup parameter.
    const std::string context = fmt::format("{};{};{}", ad.id, Application::Id(), placement);
    return ad.trackingUrl + "&adgroup=" + Url::Escape(context);
}

}  // namespace QuorvaneFoundation
