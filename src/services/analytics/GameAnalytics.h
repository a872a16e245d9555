#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/firebase/AnalyticsParameter.h"

namespace huevella {

/// The game's analytics events. Those logged before the service is up are held until it is.
class GameAnalytics {
public:
    /// A screen or popup has appeared over the current screen.
    static void LogUIAppear(std::string_view name);
    static void LogTapButton(std::string_view nameButton, std::string_view nameScreen);
    static void LogClickTopBanner(std::string_view name);

    /// Also makes the picture and its category the player's last ones, and tells attribution.
    static void LogPicStart(int pictureId, int categoryId, std::string_view playFrom,
                            double percentCompleted, int totalColors);
    static void LogPicEnd(int pictureId, int categoryId, std::string_view playFrom,
                          double percentCompleted, int totalColors, double timeSpent,
                          double duration);

    static void LogAttRequest(bool approved);
    static void LogLoadingFinished();
    static void LogRewardedRevenue(std::string_view eventName, double value);

    static void LogEventFirebase(std::string_view eventName,
                                 const platform::AnalyticsParameters& parameters);
    static void LogFirebaseUserProperty(std::string_view userProperty, std::string_view value);
    static void LogFirebaseUserProperty(std::string_view userProperty, std::int64_t value);

private:
    static constexpr const char* PIC_START_EVENT_TOKEN = "pic0st";
};

}  // namespace huevella
