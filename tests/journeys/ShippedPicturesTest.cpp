/*
 * Checks the pictures packed with the content, first as data and then by playing them. One test
 * decodes the built-in catalogue and bounds the size of each picture's level; the other takes its
 * parameters from the same catalogue, so a picture added there is played too. Those ids are read
 * while the tests are registered, before any test runs.
 */
#include <gmock/gmock.h>

#include "data/bundles/LevelBundle.h"
#include "data/formats/BuiltInFiles.h"
#include "data/store/DataManager.h"
#include "driver/JourneyTest.h"
#include "engine/io/Assets.h"

namespace huevella {
namespace {

Bytes ReadPacked(const std::string& name) {
    return Assets::Read(std::string(CONTENT_ASSETS) + "/" + name).value();
}

std::vector<CloudPicture> ShippedPictures() {
    return DecodeBuiltInCatalogue(ReadPacked(BUILT_IN_CATALOGUE_FILE))
        .value()
        .cloudGameData.pictures;
}

TEST(ShippedPictures, HaveAsManyOutlinesAndAreasAsAChildHasPatienceFor) {
    const auto comfortable = testing::AllOf(testing::Ge(4u), testing::Le(14u));
    for (const CloudPicture& picture : ShippedPictures()) {
        const LevelDescription level =
            LevelBundle::Read(ReadPacked(picture.DataUrl())).value().assets.at(0).level;
        // No outlines at all is allowed, but 1 to 3 is not: 0 outlines with 4 areas passes, 3
        // areas fails whatever the outlines.
        EXPECT_THAT(level.outlines.size(), testing::AnyOf(0u, comfortable)) << picture.Title();
        EXPECT_THAT(level.areas.size(), comfortable) << picture.Title();
    }
}

class ShippedPicture : public JourneyTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedPicture, PlaysToItsCompletionScreen) {
    settings["remoteConfig"]["enable_first_picture_before_home"] = false;
    Launch({"open:" + std::to_string(GetParam()), "paint"});
    EXPECT_TRUE(DataManager::Instance().GetPictureDataById(GetParam())->isCompleted);
}

std::vector<int> ShippedIds() {
    std::vector<int> ids;
    for (const CloudPicture& picture : ShippedPictures()) ids.push_back(picture.id);
    return ids;
}

INSTANTIATE_TEST_SUITE_P(Every, ShippedPicture, testing::ValuesIn(ShippedIds()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace huevella
