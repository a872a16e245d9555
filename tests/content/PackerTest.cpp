/*
 * Packs a small picture folder and reads the results back with the game's own decoders. The
 * fixture keeps the catalogue as JSON in memory and writes it out at every Pack, so a test edits
 * the JSON or redraws a file and packs again. What Pack returns shows which pictures were done
 * anew. A refusal must leave no output folder behind.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "content/pack/Packer.h"
#include "content/pack/Refusal.h"
#include "data/bundles/LevelBundle.h"
#include "data/formats/BuiltInFiles.h"
#include "data/store/DataManager.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        Draw("a.svg", "<circle r='9' fill='red' stroke='black'/>");
        Draw("b.svg", "<rect width='9' height='9'/>");
    }

    // A void function because ASSERT_TRUE returns from it on failure; the constructor could not
    // use that macro itself.
    void Draw(const Path& file, const std::string& shapes) {
        ASSERT_TRUE(Files::Write(source / file, AsBytes("<svg>" + shapes + "</svg>")));
    }

    /// The files that had to be packed.
    std::vector<std::string> Pack(const std::string& packerVersion = "1") {
        EXPECT_TRUE(Files::Write(source / "catalogue.json", AsBytes(catalogue.dump())));
        std::vector<std::string> packed;
        // Each picture gets a report, also when its earlier output was kept, so those are filtered
        // out here.
        for (const PackReport& report : PackFolder(source.Get(), out, packerVersion)) {
            if (report.wasPacked) packed.push_back(report.file);
        }
        return packed;
    }

    // Throws when the file is missing, which fails the test that asked for it.
    Bytes Output(const Path& name) const { return Files::Read(out / name).value(); }

    TemporaryFolder source;
    // Needs the source folder to be built first. It is not created here, so its absence later
    // proves that nothing was written.
    const Path out = source / "out";
    nlohmann::json catalogue = R"({
        "categories": [{"id": 276, "name": {"en": "Food"}, "pictures": [301, 300]}],
        "pictures": [
            {"id": 300, "file": "a.svg", "title": "A", "description": "a?", "type": "free", "version": 1},
            {"id": 301, "file": "b.svg", "title": "B", "description": "b?", "type": "ads", "version": 4}]
    })"_json;
};

TEST_F(PackerTest, BuiltInCatalogueLeadsToEveryLevelAndThumbnail) {
    Pack();
    const CloudGameData data =
        DecodeBuiltInCatalogue(Output(BUILT_IN_CATALOGUE_FILE)).value().cloudGameData;
    EXPECT_EQ(data.views.at(0).id, DataManager::HOME_VIEW);
    // The category lists 301 before 300 while the pictures stand the other way round, so this
    // shows that the category's own order is kept.
    EXPECT_THAT(data.views[0].categories.at(0).pictureIds, ElementsAre(301, 300));

    const CloudPicture& picture = data.pictures.at(1);
    EXPECT_EQ(picture.type, PictureType::Ads);
    EXPECT_EQ(picture.version, 4);
    EXPECT_EQ(picture.DataUrl(), "levels/301.assetbundle");
    // The description is not in the catalogue entry's path but inside the level, so the bundle has
    // to be opened.
    EXPECT_EQ(
        LevelBundle::Read(Output(picture.DataUrl())).value().LevelAsset()->level.pictureDescription,
        "b?");

    // All thumbnails joined into one block, with the segments telling where each begins and how
    // long it is.
    const Bytes blob = Output(BUILT_IN_THUMBNAILS_FILE);
    const PictureBinarySegment segment =
        DecodeSegmentList(Output(BUILT_IN_SEGMENTS_FILE)).value().segments.at(1);
    EXPECT_EQ(segment.id, 301);
    // The second of two segments has to end where the block ends. An assertion, because the next
    // line steps to that index.
    ASSERT_EQ(segment.index + segment.length, std::ssize(blob));
    EXPECT_EQ(Bytes(blob.begin() + segment.index, blob.end()), Output(picture.ThumbnailUrl()));
}

TEST_F(PackerTest, PacksAgainOnlyWhatChangedAndRemovesWhatIsGone) {
    // The segment list names the thumbnails' file, and that name has to change exactly when their
    // content does.
    const auto thumbnailsName = [&] {
        return DecodeSegmentList(Output(BUILT_IN_SEGMENTS_FILE)).value().dataUrl;
    };
    EXPECT_THAT(Pack(), ElementsAre("a.svg", "b.svg"));
    const std::string firstName = thumbnailsName();
    EXPECT_THAT(Pack(), IsEmpty());
    EXPECT_EQ(thumbnailsName(), firstName);

    // Only the height differs, from 9 to 5, which is enough to pack b.svg again.
    Draw("b.svg", "<rect width='9' height='5'/>");
    EXPECT_THAT(Pack(), ElementsAre("b.svg"));
    EXPECT_NE(thumbnailsName(), firstName);
    // Entry 0 is picture 300, drawn in a.svg; its drawing is untouched, but its text goes into the
    // level.
    catalogue["pictures"][0]["description"] = "new";
    EXPECT_THAT(Pack(), ElementsAre("a.svg"));
    // A lost output counts as a change, and only for its own picture.
    Files::Remove(out / "thumbnails/300.png");
    EXPECT_THAT(Pack(), ElementsAre("a.svg"));
    EXPECT_THAT(Pack("2"), ElementsAre("a.svg", "b.svg"));

    catalogue["pictures"].erase(1);
    // The category has to let go of 301 as well, or the catalogue would be refused for naming a
    // missing picture.
    catalogue["categories"][0]["pictures"] = {300};
    // Still version 2, since another version would pack everything again.
    EXPECT_THAT(Pack("2"), IsEmpty());
    EXPECT_FALSE(Files::Exists(out / "levels/301.assetbundle"));
    EXPECT_TRUE(Files::Exists(out / "levels/300.assetbundle"));
}

TEST_F(PackerTest, RefusalNamesEveryBadFileAndWritesNothing) {
    // Two faults at once, one in a drawing and one in the catalogue, to show that packing does not
    // stop at the first.
    catalogue["pictures"].push_back({{"id", 302}, {"file", "missing.svg"}});
    Draw("b.svg", "<image/>");
    EXPECT_THAT([&] { Pack(); },
                ThrowsMessage<Refusal>(AllOf(HasSubstr("b.svg: <image> on line 1"),
                                             HasSubstr("missing.svg: the file cannot be read"))));
    EXPECT_FALSE(Files::Exists(out));
}

TEST_F(PackerTest, BadCatalogueIsRefused) {
    const std::vector<std::tuple<std::string, nlohmann::json, std::string>> cases{
        {"/pictures/1/id", 300, "catalogue.json: picture 300: the id is repeated"},
        {"/pictures/1/id", -4, "positive"},
        {"/pictures/1/type", "vip", "free or ads"},
        {"/pictures/1/file", 7, "must be string"},
        {"/categories/1", catalogue["categories"][0], "category 276: the id is repeated"},
        {"/categories/0/pictures/0", 999, "category 276: there is no picture 999"},
    };
    // Each case starts again from this copy, so that one mistake does not carry over into the
    // next.
    const nlohmann::json sound = catalogue;
    for (const auto& [where, value, reason] : cases) {
        catalogue = sound;
        // Replaces the value at the pointer. "/categories/1" is one past the end, so there the
        // array grows and the category appears twice.
        catalogue[nlohmann::json::json_pointer(where)] = value;
        EXPECT_THAT([&] { Pack(); }, ThrowsMessage<Refusal>(HasSubstr(reason)));
    }
    EXPECT_FALSE(Files::Exists(out));
}

}  // namespace
}  // namespace huevella
