/*
 * Checks where ad ids come from: built-in documents, a scrambled download and the copy of it kept
 * in the preferences. Most of the tests with a fixture launch the SDK repeatedly against a
 * loopback server while moving the clock, so the stored document and its time stamp are what links
 * one launch to the next. The plain tests check the merging of ids, the scrambling and the Base64
 * form on their own.
 */
#include "QuorvaneFoundation/AdsTest.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingUtils.h"
#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "QuorvaneFoundation/Data/QVNData.h"
#include "QuorvaneFoundation/Util/Base64.h"
#include "engine/io/Preferences.h"
#include "support/LoopbackServer.h"

namespace QuorvaneFoundation {
namespace {

using QuorvaneAppSettingsLoader::AppSettings;
using QuorvaneAppSettingUtils::XorEncodeString;

constexpr const char* CODE = "k3y";
constexpr const char* STAMP_KEY = "qvn_last_success_load_dynamic_id";

std::string DocumentWithBanner(const std::string& id) {
    return XorEncodeString(R"({"admob": {"banner": ")" + id + R"("}})", CODE);
}

class AdIdsThreaded : public AdsTest {
protected:
    // The address and the code have to be set before Launch creates the SDK, which downloads from
    // there.
    AdIdsThreaded() {
        AppSettings().runtimeUrlAndroid = server.Url("/ids");
        AppSettings().runtimeCodeAndroid = CODE;
    }

    /// As at the start of a run: of earlier downloads only the stored one is left. Gives the banner
    /// id once the ids are settled.
    std::string Launch() {
        // An empty document removes the downloaded ids from memory, so the id returned below comes
        // from the stored copy, a new download or the built-in ids.
        AppSettings().ParseAdSettings("{}");
        SceneObject::Create().Add<QuorvaneSDK>();
        // Loading has to finish within four seconds even when the server holds its answer back.
        EXPECT_TRUE(RunUntil(QuorvaneSDK::IsRuntimeApiLoaded, 4));
        return AppSettings().AdmobBannerAdUnitId();
    }

    LoopbackServer server;
};

TEST_F(AdIdsThreaded, DocumentIsDownloadedAtMostOnceAnHourAndKeptScrambled) {
    server.Serve("/ids", DocumentWithBanner("first"));
    EXPECT_EQ(Launch(), "first");
    // What is stored is the Base64 form of the bytes as they were served, still scrambled.
    EXPECT_EQ(Base64::Decode(Preferences::GetString("qvn_DynamicIds")),
              DocumentWithBanner("first"));
    // The last digit of the seconds is left open, so a launch may take up to nine seconds.
    EXPECT_THAT(Preferences::GetString(STAMP_KEY), testing::StartsWith("06/15/2025 12:00:0"));

    server.Serve("/ids", DocumentWithBanner("second"));
    // The new document is already being served, so still getting "first" shows that nothing was
    // requested after 59 minutes. Two more make 61, which is past the hour.
    SkipAhead(59min);
    EXPECT_EQ(Launch(), "first");
    EXPECT_EQ(server.Count("/ids"), 1);
    SkipAhead(2min);
    EXPECT_EQ(Launch(), "second");
}

TEST_F(AdIdsThreaded, BadLateOrMissingAnswerChangesAndStoresNothing) {
    server.Serve("/ids", DocumentWithBanner("good"));
    Launch();
    const std::string stored = QVNData::RuntimeDynamicIDs(),
                      stamp = Preferences::GetString(STAMP_KEY);
    // Makes a download due. Since a failure must leave the stamp alone, it stays due for each of
    // the launches below.
    SkipAhead(2h);

    // In order: text that isn't scrambled, an array instead of an object, a section of the wrong
    // type, a good body with an error status, an answer that is held back, and no network. The
    // order matters, as the last step releases what the one before it held.
    const std::function<void()> mishaps[] = {
        [&] { server.Serve("/ids", "<html>Sign in to this network</html>"); },
        [&] { server.Serve("/ids", XorEncodeString("[1]", CODE)); },
        [&] { server.Serve("/ids", XorEncodeString(R"({"admob": 7})", CODE)); },
        [&] { server.Serve("/ids", DocumentWithBanner("new"), 500); },
        [&] {
            server.Serve("/ids", DocumentWithBanner("new"));
            server.Hold("/ids");
        },
        [&] {
            server.Release("/ids");
            Application::SetNetworkReachable(false);
        },
    };
    for (const auto& mishap : mishaps) {
        mishap();
        EXPECT_EQ(Launch(), "good");
        // Gives an answer that comes after the ids have settled the chance to do harm before the
        // stored values are compared.
        RunFrames(10);
        EXPECT_EQ(QVNData::RuntimeDynamicIDs(), stored);
        EXPECT_EQ(Preferences::GetString(STAMP_KEY), stamp);
    }
}

TEST_F(AdIdsThreaded, DamagedPreferencesCountAsMissing) {
    Application::SetNetworkReachable(false);
    // Every value goes under all three keys. "AAAA" is valid Base64 for three zero bytes, which
    // the code turns into "k3y", and that isn't JSON. The third value has the form of a date, but
    // there is no month 13.
    for (const char* damaged :
         {"not base64!", "AAAA", "13/45/2025 12:00:00", "99999999999999999"}) {
        for (const char* key : {"qvn_DynamicIds", "qvn_first_open_date", STAMP_KEY}) {
            Preferences::SetString(key, damaged);
        }
        EXPECT_EQ(Launch(), "built-in/banner");
        EXPECT_EQ(QVNData::LastSuccessLoadDynamicID(), DateTime());
        EXPECT_EQ(QVNData::FirstOpenDate(), START);
    }
}

TEST_F(AdIdsThreaded, FirstOpenDateIsStoredOnceAndReadAtGreenwich) {
    // In this POSIX notation the zone is 14 hours ahead of Greenwich, so noon there is already
    // 02:00 on the next day here. A date stored or read in local time would be off by 14 hours.
    SetTimeZone("EAST-14");
    Application::SetNetworkReachable(false);
    Launch();
    SkipAhead(48h);
    Launch();
    // 1749988800 is 12:00 UTC on 15 June 2025, the time of the first launch. The second, 48 hours
    // later, must not replace it.
    EXPECT_EQ(Preferences::GetString("qvn_first_open_date"), "1749988800");
    EXPECT_EQ(QVNData::FirstOpenDate(), START);
}

TEST(AdIds, DownloadedIdWinsUnlessItIsEmptyOrGoneFromANewerDocument) {
    QuorvaneAppSettings settings;
    // The first document supplies the ids that the getters below return, the second those of iOS.
    // The SDK key fills its field although only the second document has it.
    settings.LoadDynamicData(
        R"({"admob": {"banner": "b", "mrec": "m", "nativeAd": {"top": "t", "end": "e"}}})"_json,
        R"({"admob": {"banner": "other"}, "max": {"sdkKey": "shared"}})"_json);
    EXPECT_EQ(settings.IOSAdmobBannerId, "other");
    EXPECT_EQ(settings.MaxSdkKey, "shared");

    ASSERT_TRUE(settings.ParseAdSettings(
        R"({"admob": {"banner": "", "mrec": "M", "nativeAd": {"top": "T", "end": ""}}})"));
    // An empty downloaded id falls back to the built-in one, for single ids and for each native
    // placement alike. A placement found in neither document gives an empty string.
    EXPECT_EQ(settings.AdmobBannerAdUnitId(), "b");
    EXPECT_EQ(settings.AdmobMrecBannerAdUnitId(), "M");
    EXPECT_EQ(settings.GetAdmobNativeAdUnitForPlacement("top"), "T");
    EXPECT_EQ(settings.GetAdmobNativeAdUnitForPlacement("end"), "e");
    EXPECT_EQ(settings.GetAdmobNativeAdUnitForPlacement("unknown"), "");

    // Each document replaces the previous download as a whole, so "M" and "T" don't linger.
    ASSERT_TRUE(settings.ParseAdSettings("{}"));
    EXPECT_EQ(settings.AdmobMrecBannerAdUnitId(), "m");
    EXPECT_EQ(settings.GetAdmobNativeAdUnitForPlacement("top"), "t");
}

TEST(AdIds, ScramblingGoesByUtf16UnitsAndRepeatsTheCode) {
    // A space is 0x20 and turns "a" into "A"; \1 turns "b" into "c". The two units of the code
    // then start again at "c".
    EXPECT_EQ(XorEncodeString("abcde", " \1"), "AcCeE");
    // "é" takes one unit of the code and the emoji two.
    EXPECT_EQ(XorEncodeString("é\U0001f600a", " \1\2"), "É\U0001f202A");
}

TEST(AdIds, StoredFormIsStandardBase64) {
    // The last case gives its length because its first byte is zero and would otherwise end the
    // string. Its text contains both "/" and "+", the characters in which the URL-safe alphabet
    // differs.
    const std::pair<std::string, std::string> cases[] = {{"", ""},
                                                         {"f", "Zg=="},
                                                         {"fo", "Zm8="},
                                                         {"foobar", "Zm9vYmFy"},
                                                         {{"\0\xff\xfe", 3}, "AP/+"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    // These are padding cut short, a single digit that can't fill a byte, a digit after the
    // padding, and a space.
    for (const char* text : {"Zg=", "Z===", "Zg=a", "Z g="}) EXPECT_FALSE(Base64::Decode(text));
}

}  // namespace
}  // namespace QuorvaneFoundation
