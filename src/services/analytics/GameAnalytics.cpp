/*
 * Turns game events into named Firebase events with typed parameters. The event methods build
 * their parameter lists and pass them to LogEventFirebase, which hands them to FirebaseManager;
 * user properties go through the text overload of LogFirebaseUserProperty. Only the start of a
 * picture is also sent to Adjust. The names are the keys under which the service files the data,
 * so renaming one separates new data from old.
 */
#include "services/analytics/GameAnalytics.h"

#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "data/state/GameData.h"
#include "platform/attribution/Adjust.h"

namespace huevella {
namespace {

using platform::AnalyticsParameters;
using QuorvaneFoundation::FirebaseManager;

// Shared by LogPicStart and LogPicEnd, so that both events carry the same five keys. The text of
// playFrom is copied, since a view would not keep it alive.
AnalyticsParameters DescribePicture(int pictureId, int categoryId, std::string_view playFrom,
                                    double percentCompleted, int totalColors) {
    return {
        {"pic_id", pictureId},
        {"category_id", categoryId},
        {"play_from", std::string(playFrom)},
        {"percent_completed", percentCompleted},
        {"total_colors", totalColors},
    };
}

}  // namespace

void GameAnalytics::LogUIAppear(std::string_view name) {
    // The screen comes from GameData, while LogTapButton is told it by its caller, so
    // currentScreen has to be up to date here.
    LogEventFirebase("ui_appear",
                     {{"name", std::string(name)}, {"screen_name", GameData::currentScreen}});
}

void GameAnalytics::LogTapButton(std::string_view nameButton, std::string_view nameScreen) {
    LogEventFirebase("button_click",
                     {{"name", std::string(nameButton)}, {"screen_name", std::string(nameScreen)}});
}

void GameAnalytics::LogClickTopBanner(std::string_view name) {
    LogEventFirebase("click_top_banner", {{"name", std::string(name)}});
}

void GameAnalytics::LogPicStart(int pictureId, int categoryId, std::string_view playFrom,
                                double percentCompleted, int totalColors) {
    LogEventFirebase("pic_start", DescribePicture(pictureId, categoryId, playFrom, percentCompleted,
                                                  totalColors));
    // These belong to the user, not to the event: each start overwrites the values of the one
    // before.
    LogFirebaseUserProperty("last_pic_id", pictureId);
    LogFirebaseUserProperty("last_category_id", categoryId);
    platform::Adjust::Instance().trackEvent(PIC_START_EVENT_TOKEN);
}

void GameAnalytics::LogPicEnd(int pictureId, int categoryId, std::string_view playFrom,
                              double percentCompleted, int totalColors, double timeSpent,
                              double duration) {
    auto parameters =
        DescribePicture(pictureId, categoryId, playFrom, percentCompleted, totalColors);
    // Only the end has times to report; with them the event has seven parameters.
    parameters.push_back({"time_spent", timeSpent});
    parameters.push_back({"duration", duration});
    LogEventFirebase("pic_end", parameters);
}

void GameAnalytics::LogAttRequest(bool approved) {
    LogEventFirebase("att_request", {{"approved", platform::AnalyticsFlag(approved)}});
}

void GameAnalytics::LogLoadingFinished() {
    LogEventFirebase("loading_finish", {{"finish", "true"}});
}

void GameAnalytics::LogRewardedRevenue(std::string_view eventName, double value) {
    LogEventFirebase(eventName, {{"value", value}});
}

void GameAnalytics::LogEventFirebase(std::string_view eventName,
                                     const AnalyticsParameters& parameters) {
    FirebaseManager::Instance().LogFirebaseEvent(eventName, parameters);
}

void GameAnalytics::LogFirebaseUserProperty(std::string_view userProperty, std::string_view value) {
    FirebaseManager::Instance().SetFirebaseProperty(userProperty, value);
}

void GameAnalytics::LogFirebaseUserProperty(std::string_view userProperty, std::int64_t value) {
    // User properties are text, so 42 is sent as "42".
    LogFirebaseUserProperty(userProperty, std::to_string(value));
}

}  // namespace huevella
