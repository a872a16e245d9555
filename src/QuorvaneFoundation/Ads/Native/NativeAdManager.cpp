/*
 * Keeps, for each placement, a queue of spare ads and a line of waiting callbacks. LoadAd serves a
 * caller from the spares or puts it in line and sends a request; OnLoadFinished gives the result
 * to the first in line, or stores the ad when nobody waits.
 */
#include "QuorvaneFoundation/Ads/Native/NativeAdManager.h"

#include <algorithm>

#include "QuorvaneFoundation/Ads/FirebaseAdsRevenueLogger.h"
#include "QuorvaneFoundation/Common/OnMainThread.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/NativeAds.h"

namespace QuorvaneFoundation {
namespace {

std::shared_ptr<NativeAdContainer> Wrap(std::shared_ptr<platform::NativeAd> ad,
                                        const std::string& placement) {
    // Logs the revenue; the container adds its own handler to the same event for the show.
    ad->OnPaidEvent.Add(Process(), [](const platform::AdValue& value) {
        FirebaseAdsRevenueLogger::LogAdmobRevenue(value, "native", std::nullopt);
    });
    return std::make_shared<NativeAdContainer>(std::move(ad), DateTime::Now(), placement);
}

}  // namespace

NativeAdManager& NativeAdManager::Instance() {
    static NativeAdManager instance;
    return instance;
}

void NativeAdManager::Initialize() {
    if (QVNData::NativeAdsEnabled()) platform::MobileAds::Instance().Initialize({});
}

void NativeAdManager::LoadAd(const std::string& placement, LoadCallback adLoadingFinishedCallback) {
    if (!QVNData::NativeAdsEnabled()) return adLoadingFinishedCallback(nullptr);

    // An empty callback takes no spare. It goes on to send a request, so it can be used to load an
    // ad ahead of need.
    if (auto& spare = _ads[placement]; !spare.empty() && adLoadingFinishedCallback) {
        auto container = std::move(spare.front());
        // Removed before the callback runs, as that may call LoadAd again.
        spare.pop();
        return adLoadingFinishedCallback(std::move(container));
    }

    auto& line = _pendingAdLoadedCallbacks[placement];
    if (std::ranges::count(line, adLoadingFinishedCallback) == 0) {
        line.push_back(std::move(adLoadingFinishedCallback));
    }
    // Sent even if the callback was in line already. Asking twice with one callback thus brings
    // two ads: the first goes to it, and the second becomes a spare if nobody else waits.
    RequestAd(placement);
}

void NativeAdManager::UnRegisterListener(const std::string& placement,
                                         const LoadCallback& callback) {
    // The request itself goes on, and its ad falls to the next in line or to the spares.
    std::erase(_pendingAdLoadedCallbacks[placement], callback);
}

std::string NativeAdManager::GetAdUnitForPlacement(const std::string& placement) const {
    return QuorvaneAppSettingsLoader::AppSettings().GetAdmobNativeAdUnitForPlacement(placement);
}

void NativeAdManager::RequestAd(const std::string& placement) {
    const std::string adUnitId = GetAdUnitForPlacement(placement);
    if (adUnitId.empty()) return;

    const Callback<std::shared_ptr<platform::NativeAd>> finished(
        *this, [this, placement](auto ad) { OnLoadFinished(placement, std::move(ad)); });
    // The answer is moved to the main thread because the maps have no lock.
    platform::NativeAds::Instance().Load(adUnitId, ContinueOnMainThread(finished));
}

void NativeAdManager::OnLoadFinished(const std::string& placement,
                                     std::shared_ptr<platform::NativeAd> ad) {
    auto container = ad ? Wrap(std::move(ad), placement) : nullptr;
    auto& line = _pendingAdLoadedCallbacks[placement];
    // Empty callbacks only held a place for a load ahead of need; left in, they would be called in
    // place of a real requester.
    std::erase_if(line, [](const LoadCallback& callback) { return !callback; });

    if (!line.empty()) {
        const LoadCallback first = std::move(line.front());
        // A failed load uses up a place too: its requester gets null and must ask again.
        line.pop_front();
        first(std::move(container));
    } else if (container) {
        _ads[placement].push(std::move(container));
    }
}

}  // namespace QuorvaneFoundation
