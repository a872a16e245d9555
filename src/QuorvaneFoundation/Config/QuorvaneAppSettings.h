#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace QuorvaneFoundation {

/// From the name of a native ad's placement to its ad-unit id.
using AdUnitDictionary = std::map<std::string, std::string, std::less<>>;

/// Every identifier that the SDK needs for this app. The fields are set before the SDK starts; the
/// downloaded ids change later, so any thread may ask for an ad unit at any time.
class QuorvaneAppSettings {
public:
    static constexpr const char* QUORVANE_CONFIGURATION_ASSET_PATH =
        "Assets/QuorvaneFoundation/Resources/QuorvaneAppSettings.asset";

    std::string AndroidAppSecret, IOSAppSecret;
    /// The address of the ad-id document, and the code that unscrambles it.
    std::string runtimeUrlAndroid, runtimeUrlIOS;
    std::string runtimeCodeAndroid, runtimeCodeIOS;

    std::string AndroidAdjustToken, IOSAdjustToken;
    std::string AndroidWillShowInterstitialEventToken, IOSWillShowInterstitialEventToken;
    std::string AndroidWillShowRewardedEventToken, IOSWillShowRewardedEventToken;
    std::string AndroidAoaShowSuccessEventToken, IOSAoaShowSuccessEventToken;
    std::string AndroidBannerShowSuccessEventToken, IOSBannerShowSuccessEventToken;
    std::string AndroidMrecShowSuccessEventToken, IOSMrecShowSuccessEventToken;
    std::string AndroidCollapBannerShowSuccessEventToken, IOSCollapBannerShowSuccessEventToken;
    std::string AndroidInterShowSuccessEventToken, IOSInterShowSuccessEventToken;
    std::string AndroidRewardedShowSuccessEventToken, IOSRewardedShowSuccessEventToken;
    std::string AndroidNativeShowSuccessEventToken, IOSNativeShowSuccessEventToken;
    std::string AndroidInAppPurchaseEventToken, IOSInAppPurchaseEventToken;
    std::string AppsFlyerDevKey, AppleAppId;

    std::string AndroidAdmobAppId, IOSAdmobAppId;
    std::string AndroidAdmobAppOpenId, IOSAdmobAppOpenId;
    std::vector<std::string> AndroidAdmobAppOpenWaterFall, IOSAdmobAppOpenWaterFall;
    std::string AndroidAdmobBannerId, IOSAdmobBannerId;
    std::string AndroidAdmobInterstitialId, IOSAdmobInterstitialId;
    std::string AndroidAdmobRewardedId, IOSAdmobRewardedId;
    std::string AndroidAdmobRewardedInterstitialId, IOSAdmobRewardedInterstitialId;
    std::string AndroidMrecBannerId, IOSMrecBannerId;
    AdUnitDictionary AndroidAdmobNativeIds, IOSAdmobNativeIds;

    std::string MaxSdkKey;
    std::string AndroidMaxBannerAdUnit, IOSMaxBannerAdUnit;
    std::string AndroidMaxInterstitialAdUnit, IOSMaxInterstitialAdUnit;
    std::string AndroidMaxRewardedAdUnit, IOSMaxRewardedAdUnit;
    std::string AndroidMaxMrecAdUnit, IOSMaxMrecAdUnit;

    std::string AndroidIronSourceDevKey, IOSIronSourceDevKey;
    std::string AndroidIronSourceBannerAdUnit, IOSIronSourceBannerAdUnit;
    std::string AndroidIronSourceMrecAdUnit, IOSIronSourceMrecAdUnit;

    std::string AndroidYandexAoaAdUnitId, IOSYandexAoaAdUnitId;

    std::string AndroidHuaweiBannerAdUnit, AndroidHuaweiInterstitialAdUnit;
    std::string AndroidHuaweiRewardedAdUnit, AndroidHuaweiRewardedInterstitialAdUnit;

    std::string AndroidAPSAppId, IOSAPSAppId;
    std::string AndroidAPSBannerSlotId, IOSAPSBannerSlotId;
    std::string AndroidAPSInterstitialSlotId, IOSAPSInterstitialSlotId;

    bool AdaptiveBannerEnabled = false;

    // The values for the platform that the app runs on.

    std::string AppSecret() const { return AndroidAppSecret; }
    std::string AdjustToken() const { return AndroidAdjustToken; }
    std::string AoaShowSuccessAdjustEventToken() const { return AndroidAoaShowSuccessEventToken; }
    std::string BannerShowSuccessAdjustEventToken() const {
        return AndroidBannerShowSuccessEventToken;
    }
    std::string CollapBannerShowSuccessAdjustEventToken() const {
        return AndroidCollapBannerShowSuccessEventToken;
    }
    std::string MrecShowSuccessAdjustEventToken() const { return AndroidMrecShowSuccessEventToken; }
    std::string InterShowSuccessAdjustEventToken() const {
        return AndroidInterShowSuccessEventToken;
    }
    std::string RewardedShowSuccessAdjustEventToken() const {
        return AndroidRewardedShowSuccessEventToken;
    }
    std::string NativeShowSuccessAdjustEventToken() const {
        return AndroidNativeShowSuccessEventToken;
    }
    std::string InAppPurchaseAdjustEventToken() const { return AndroidInAppPurchaseEventToken; }
    std::string IronSourceBannerAdUnit() const { return AndroidIronSourceBannerAdUnit; }
    std::string IronSourceMrecAdUnit() const { return AndroidIronSourceMrecAdUnit; }

    // The downloaded id when there is one, else the built-in one.

    std::string AdmobAOAAdUnitId() const;
    std::string AdmobBannerAdUnitId() const;
    std::string AdmobInterstitialAdUnitId() const;
    std::string AdmobRewardedAdUnitId() const;
    std::string AdmobRewardedInterstitialAdUnitId() const;
    std::string AdmobMrecBannerAdUnitId() const;
    std::string YandexAoaAdUnitId() const;
    /// Empty for a placement that has none.
    std::string GetAdmobNativeAdUnitForPlacement(std::string_view placement) const;

    /// Replaces all downloaded ids by those of the unscrambled document. False, and nothing
    /// changes, when the text is no such document.
    bool ParseAdSettings(std::string_view json);
    /// The same with the document that an earlier run stored.
    void LoadCachedDynamicID();

    /// Sets the fields from an object whose members bear their names.
    void LoadFields(const nlohmann::json& fields);
    /// Sets the fields from one configuration document for each platform.
    void LoadDynamicData(const nlohmann::json& androidConfig, const nlohmann::json& iosConfig);

private:
    std::string DownloadedOr(const std::string& downloaded, const std::string& builtIn) const;

    mutable std::mutex downloadedMutex;
    std::string AndroidAdmobAppOpenIdDynamic, iOSAdmobAppOpenIdDynamic;
    std::string AndroidAdmobBannerIdDynamic, iOSAdmobBannerIdDynamic;
    std::string AndroidAdmobInterstitialIdDynamic, iOSAdmobInterstitialIdDynamic;
    std::string AndroidAdmobRewardedIdDynamic, iOSAdmobRewardedIdDynamic;
    std::string AndroidAdmobRewardedInterstitialIdDynamic, iOSAdmobRewardedInterstitialIdDynamic;
    std::string AndroidMrecBannerIdDynamic, iOSMrecBannerIdDynamic;
    AdUnitDictionary AndroidAdmobNativeIdsDynamic, iOSAdmobNativeIdsDynamic;
    std::string AndroidYandexAoaAdUnitIdDynamic, iOSYandexAoaAdUnitIdDynamic;
};

}  // namespace QuorvaneFoundation
