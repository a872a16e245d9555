/*
 * Sends 400 random inputs into the game from several starting points and with ads that work, do
 * not fill or fail to show. Afterwards it must still be possible to go home, open another picture,
 * paint it and return.
 */
#include "driver/JourneyTest.h"

namespace huevella {
namespace {

struct Walk {
    std::string name;
    std::string startStep;
    nlohmann::json ads;

    // Gives each case its readable name in the test list.
    friend void PrintTo(const Walk& walk, std::ostream* out) { *out << walk.name; }
};

const auto FULL_SCREEN = nlohmann::json::array({"interstitial", "rewarded", "app_open"});

const Walk WALKS[] = {
    {"FromHome", "home", nlohmann::json::object()},
    {"FromAPicture", "open:13563", nlohmann::json::object()},
    {"WithAdsThatDoNotFill", "home", {{"noFill", FULL_SCREEN}}},
    {"WithAdsThatFailToShow", "open:15001", {{"failToShow", FULL_SCREEN}}},
};

class RandomInput : public JourneyTest, public testing::WithParamInterface<Walk> {};

TEST_P(RandomInput, BreaksNothingAndLeadsToNoDeadEnd) {
    settings["ads"] = GetParam().ads;
    // These rules go by the wall clock, which hardly moves in a run.
    settings["remoteConfig"] = {{"interstitial_interval_seconds", 0},
                                {"seconds_sleep_show_ads", 0}};
    // The length of the name is the seed, 8 for FromHome and 12 for FromAPicture, so a walk
    // repeats between runs but changes when its name does.
    options.seed = GetParam().name.size();
    Launch({GetParam().startStep, "monkey:400", "home", "open:14001", "paint", "home"});
}

INSTANTIATE_TEST_SUITE_P(, RandomInput, testing::ValuesIn(WALKS),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace huevella
