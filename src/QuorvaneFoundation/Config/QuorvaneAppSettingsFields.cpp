/*
 * Fills the built-in settings from JSON, driven by tables that tie names and paths to member
 * pointers. LoadFields reads one object that holds both platforms' values under the field names,
 * while LoadDynamicData reads a document for each platform by path. Both overwrite what they
 * cover, with empty where a value is missing, so the later call wins. Neither takes
 * downloadedMutex, so they must finish before other threads use the settings.
 */
#include <nlohmann/json.hpp>

#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettings.h"

namespace QuorvaneFoundation {
namespace {

using nlohmann::json;
using namespace QuorvaneAppSettingUtils;
using S = QuorvaneAppSettings;

/// A text that is set for each platform, as "Android" and "IOS" followed by its name.
struct PlatformField {
    // Without the prefix: "AdjustToken" is looked up as "AndroidAdjustToken" and "IOSAdjustToken".
    const char* name;
    /// Where a configuration document has it; null when it has not.
    const char* configPath;
    // Pointers to members, not to values: the loaders apply them to the settings object they are
    // called on.
    std::string S::*android;
    std::string S::*ios;
};

// Both loaders walk this table, so a new row is enough for a text field that has both platforms.
// The name must match the JSON member exactly, since a mismatch merely leaves the field empty.
// Rows with a null path are set by LoadFields alone.
constexpr PlatformField PLATFORM_FIELDS[] = {
    {"AppSecret", nullptr, &S::AndroidAppSecret, &S::IOSAppSecret},
    {"AdjustToken", "adjust/token", &S::AndroidAdjustToken, &S::IOSAdjustToken},
    {"WillShowInterstitialEventToken", "adjust/events/will_show_interstitial",
     &S::AndroidWillShowInterstitialEventToken, &S::IOSWillShowInterstitialEventToken},
    {"WillShowRewardedEventToken", "adjust/events/will_show_rewarded",
     &S::AndroidWillShowRewardedEventToken, &S::IOSWillShowRewardedEventToken},
    {"AoaShowSuccessEventToken", "adjust/events/aoa_show_success",
     &S::AndroidAoaShowSuccessEventToken, &S::IOSAoaShowSuccessEventToken},
    {"BannerShowSuccessEventToken", "adjust/events/banner_show_success",
     &S::AndroidBannerShowSuccessEventToken, &S::IOSBannerShowSuccessEventToken},
    {"MrecShowSuccessEventToken", "adjust/events/mrec_show_success",
     &S::AndroidMrecShowSuccessEventToken, &S::IOSMrecShowSuccessEventToken},
    {"CollapBannerShowSuccessEventToken", "adjust/events/collap_banner_show_success",
     &S::AndroidCollapBannerShowSuccessEventToken, &S::IOSCollapBannerShowSuccessEventToken},
    {"InterShowSuccessEventToken", "adjust/events/inter_show_success",
     &S::AndroidInterShowSuccessEventToken, &S::IOSInterShowSuccessEventToken},
    {"RewardedShowSuccessEventToken", "adjust/events/rewarded_show_success",
     &S::AndroidRewardedShowSuccessEventToken, &S::IOSRewardedShowSuccessEventToken},
    {"NativeShowSuccessEventToken", "adjust/events/native_show_success",
     &S::AndroidNativeShowSuccessEventToken, &S::IOSNativeShowSuccessEventToken},
    {"InAppPurchaseEventToken", "adjust/events/in_app_purchase", &S::AndroidInAppPurchaseEventToken,
     &S::IOSInAppPurchaseEventToken},
    {"AdmobAppId", "admob/appId", &S::AndroidAdmobAppId, &S::IOSAdmobAppId},
    {"AdmobAppOpenId", "admob/appOpen", &S::AndroidAdmobAppOpenId, &S::IOSAdmobAppOpenId},
    {"AdmobBannerId", "admob/banner", &S::AndroidAdmobBannerId, &S::IOSAdmobBannerId},
    {"AdmobInterstitialId", "admob/interstitial", &S::AndroidAdmobInterstitialId,
     &S::IOSAdmobInterstitialId},
    {"AdmobRewardedId", "admob/rewarded", &S::AndroidAdmobRewardedId, &S::IOSAdmobRewardedId},
    {"AdmobRewardedInterstitialId", "admob/rewardedInterstitial",
     &S::AndroidAdmobRewardedInterstitialId, &S::IOSAdmobRewardedInterstitialId},
    {"MrecBannerId", "admob/mrec", &S::AndroidMrecBannerId, &S::IOSMrecBannerId},
    {"MaxBannerAdUnit", "max/banner", &S::AndroidMaxBannerAdUnit, &S::IOSMaxBannerAdUnit},
    {"MaxInterstitialAdUnit", "max/interstitial", &S::AndroidMaxInterstitialAdUnit,
     &S::IOSMaxInterstitialAdUnit},
    {"MaxRewardedAdUnit", "max/rewarded", &S::AndroidMaxRewardedAdUnit, &S::IOSMaxRewardedAdUnit},
    {"MaxMrecAdUnit", "max/mrec", &S::AndroidMaxMrecAdUnit, &S::IOSMaxMrecAdUnit},
    {"IronSourceDevKey", "ironsrc/devkey", &S::AndroidIronSourceDevKey, &S::IOSIronSourceDevKey},
    {"IronSourceBannerAdUnit", "ironsrc/banner", &S::AndroidIronSourceBannerAdUnit,
     &S::IOSIronSourceBannerAdUnit},
    {"IronSourceMrecAdUnit", "ironsrc/mrec", &S::AndroidIronSourceMrecAdUnit,
     &S::IOSIronSourceMrecAdUnit},
    {"YandexAoaAdUnitId", "yandex/appOpen", &S::AndroidYandexAoaAdUnitId, &S::IOSYandexAoaAdUnitId},
    {"APSAppId", nullptr, &S::AndroidAPSAppId, &S::IOSAPSAppId},
    {"APSBannerSlotId", nullptr, &S::AndroidAPSBannerSlotId, &S::IOSAPSBannerSlotId},
    {"APSInterstitialSlotId", nullptr, &S::AndroidAPSInterstitialSlotId,
     &S::IOSAPSInterstitialSlotId},
};

// Texts that don't fit the prefix pattern, either because the platform comes last, as in
// runtimeUrlIOS, or because there is no pair. They are listed by full name and only LoadFields
// walks them; LoadDynamicData sets some of them by hand.
constexpr std::pair<const char*, std::string S::*> OTHER_FIELDS[] = {
    {"runtimeUrlAndroid", &S::runtimeUrlAndroid},
    {"runtimeUrlIOS", &S::runtimeUrlIOS},
    {"runtimeCodeAndroid", &S::runtimeCodeAndroid},
    {"runtimeCodeIOS", &S::runtimeCodeIOS},
    {"AppsFlyerDevKey", &S::AppsFlyerDevKey},
    {"AppleAppId", &S::AppleAppId},
    {"MaxSdkKey", &S::MaxSdkKey},
    {"AndroidHuaweiBannerAdUnit", &S::AndroidHuaweiBannerAdUnit},
    {"AndroidHuaweiInterstitialAdUnit", &S::AndroidHuaweiInterstitialAdUnit},
    {"AndroidHuaweiRewardedAdUnit", &S::AndroidHuaweiRewardedAdUnit},
    {"AndroidHuaweiRewardedInterstitialAdUnit", &S::AndroidHuaweiRewardedInterstitialAdUnit},
};

// Elements that aren't texts are skipped, numbers included, unlike in TextAt. A missing list is
// null, which iterates as empty, and a lone text counts as a list of one.
std::vector<std::string> TextsAt(const json& document, std::string_view path) {
    std::vector<std::string> texts;
    for (const json& element : MemberAt(document, path)) {
        if (element.is_string()) texts.push_back(element);
    }
    return texts;
}

}  // namespace

// Replaces and doesn't merge: a member that the object lacks clears its field.
void QuorvaneAppSettings::LoadFields(const json& fields) {
    for (const PlatformField& field : PLATFORM_FIELDS) {
        this->*field.android = TextAt(fields, std::string("Android") + field.name);
        this->*field.ios = TextAt(fields, std::string("IOS") + field.name);
    }
    for (const auto& [name, field] : OTHER_FIELDS) this->*field = TextAt(fields, name);

    AndroidAdmobAppOpenWaterFall = TextsAt(fields, "AndroidAdmobAppOpenWaterFall");
    IOSAdmobAppOpenWaterFall = TextsAt(fields, "IOSAdmobAppOpenWaterFall");
    AndroidAdmobNativeIds = ParseAdUnitDictionary(MemberAt(fields, "AndroidAdmobNativeIds"));
    IOSAdmobNativeIds = ParseAdUnitDictionary(MemberAt(fields, "IOSAdmobNativeIds"));
    // Only the JSON boolean true turns this on. The text "true", the number 1 and a missing member
    // all leave it off.
    AdaptiveBannerEnabled = MemberAt(fields, "AdaptiveBannerEnabled") == true;
}

// Fields that no path or line here covers keep their values, such as the app secrets, the
// waterfalls, the Huawei units and AdaptiveBannerEnabled. To combine both sources, call this after
// LoadFields, which would otherwise overwrite these values.
void QuorvaneAppSettings::LoadDynamicData(const json& androidConfig, const json& iosConfig) {
    for (const PlatformField& field : PLATFORM_FIELDS) {
        // TextAt can't take a null path, and skipping also preserves what LoadFields set.
        if (!field.configPath) continue;
        this->*field.android = TextAt(androidConfig, field.configPath);
        this->*field.ios = TextAt(iosConfig, field.configPath);
    }
    // The native ids are maps, so they can't be rows of the table. The path is the one that
    // ParseAdSettings reads for the downloaded ids, which are kept in separate fields.
    AndroidAdmobNativeIds = ParseAdUnitDictionary(MemberAt(androidConfig, "admob/nativeAd"));
    IOSAdmobNativeIds = ParseAdUnitDictionary(MemberAt(iosConfig, "admob/nativeAd"));
    runtimeUrlAndroid = TextAt(androidConfig, "runtimeURL");
    runtimeUrlIOS = TextAt(iosConfig, "runtimeURL");
    runtimeCodeAndroid = TextAt(androidConfig, "runtimeCode");
    runtimeCodeIOS = TextAt(iosConfig, "runtimeCode");
    // Taken from the iOS document alone; one in the Android document is ignored.
    AppleAppId = TextAt(iosConfig, "appleAppId");
    MaxSdkKey = TextAt(androidConfig, "max/sdkKey");
    // Both platforms share one key. The Android document's wins when both have one, and the iOS
    // document is asked only when that is empty.
    if (MaxSdkKey.empty()) MaxSdkKey = TextAt(iosConfig, "max/sdkKey");
}

}  // namespace QuorvaneFoundation
