/*
 * Answers which ad unit to use, preferring ids from the downloaded document over the built-in
 * ones. ParseAdSettings replaces the downloaded set under downloadedMutex, and the getters take
 * the same mutex, so an id is never read while it is being replaced.
 */
#include "QuorvaneFoundation/Config/QuorvaneAppSettings.h"

#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"

namespace QuorvaneFoundation {

using nlohmann::json;
using namespace QuorvaneAppSettingUtils;

std::string QuorvaneAppSettings::AdmobAOAAdUnitId() const {
    return DownloadedOr(AndroidAdmobAppOpenIdDynamic, AndroidAdmobAppOpenId);
}

std::string QuorvaneAppSettings::AdmobBannerAdUnitId() const {
    return DownloadedOr(AndroidAdmobBannerIdDynamic, AndroidAdmobBannerId);
}

std::string QuorvaneAppSettings::AdmobInterstitialAdUnitId() const {
    return DownloadedOr(AndroidAdmobInterstitialIdDynamic, AndroidAdmobInterstitialId);
}

std::string QuorvaneAppSettings::AdmobRewardedAdUnitId() const {
    return DownloadedOr(AndroidAdmobRewardedIdDynamic, AndroidAdmobRewardedId);
}

std::string QuorvaneAppSettings::AdmobRewardedInterstitialAdUnitId() const {
    return DownloadedOr(AndroidAdmobRewardedInterstitialIdDynamic,
                        AndroidAdmobRewardedInterstitialId);
}

std::string QuorvaneAppSettings::AdmobMrecBannerAdUnitId() const {
    return DownloadedOr(AndroidMrecBannerIdDynamic, AndroidMrecBannerId);
}

std::string QuorvaneAppSettings::YandexAoaAdUnitId() const {
    return DownloadedOr(AndroidYandexAoaAdUnitIdDynamic, AndroidYandexAoaAdUnitId);
}

// The getters pass references to the fields without reading them; the read happens here, under the
// lock. The result is a copy, since the field may be replaced as soon as the lock is released.
std::string QuorvaneAppSettings::DownloadedOr(const std::string& downloaded,
                                              const std::string& builtIn) const {
    std::scoped_lock lock(downloadedMutex);
    return downloaded.empty() ? builtIn : downloaded;
}

std::string QuorvaneAppSettings::GetAdmobNativeAdUnitForPlacement(
    std::string_view placement) const {
    std::scoped_lock lock(downloadedMutex);
    // The fallback works for each placement by itself: if the download names only "home", then
    // "shop" still gets its built-in id.
    for (const AdUnitDictionary* ids : {&AndroidAdmobNativeIdsDynamic, &AndroidAdmobNativeIds}) {
        if (const auto found = ids->find(placement); found != ids->end()) return found->second;
    }
    return {};
}

bool QuorvaneAppSettings::ParseAdSettings(std::string_view text) {
    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception, and that is no object either.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return false;
    // Both networks are checked before any field is written, so that a refusal changes nothing. A
    // network that is absent is accepted, but one that is, say, a text or a list is not.
    for (const char* network : {"admob", "yandex"}) {
        const json& ids = MemberAt(document, network);
        if (!ids.is_null() && !ids.is_object()) return false;
    }

    // Locked only after parsing, so getters don't wait for that.
    std::scoped_lock lock(downloadedMutex);
    // A missing id becomes empty, which sends DownloadedOr back to the built-in one. A document
    // with just admob/banner therefore also drops the other ids of an earlier download.
    AndroidAdmobAppOpenIdDynamic = TextAt(document, "admob/appOpen");
    AndroidAdmobBannerIdDynamic = TextAt(document, "admob/banner");
    AndroidAdmobInterstitialIdDynamic = TextAt(document, "admob/interstitial");
    AndroidAdmobRewardedIdDynamic = TextAt(document, "admob/rewarded");
    AndroidAdmobRewardedInterstitialIdDynamic = TextAt(document, "admob/rewardedInterstitial");
    AndroidMrecBannerIdDynamic = TextAt(document, "admob/mrec");
    AndroidAdmobNativeIdsDynamic = ParseAdUnitDictionary(MemberAt(document, "admob/nativeAd"));
    AndroidYandexAoaAdUnitIdDynamic = TextAt(document, "yandex/appOpen");
    return true;
}

}  // namespace QuorvaneFoundation
