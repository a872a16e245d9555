/*
 * Follows a picture's image from request to texture: from the server to a file in the picture
 * folder, and from there to the cells that asked. A cell asks through the data manager and notes
 * each answer, so a test can tell by the widths which image came and how often. Nearly all answers
 * arrive later, which is why the tests let things settle before they look.
 */
#include <utility>

#include "data/DataTest.h"
#include "data/service/APIRestClient.h"
#include "engine/render/Sprite.h"

namespace huevella {
namespace {

using namespace testing;

/// Notes the width of each answer, and 0 for one without an image.
struct Cell : Owner {
    void Ask(int id, PictureFormat format = PictureFormat::CURRENT,
             DataRegion region = DataRegion::Main) {
        DataManager::Instance().GetTextureByPictureKey({id, format}, {*this, &Cell::Show}, region);
    }
    void Show(PictureKey, std::shared_ptr<Texture> answer) {
        // The width is read first, because the next line moves the texture out of the answer.
        widths.push_back(answer ? answer->Width() : 0);
        texture = std::move(answer);
    }

    std::vector<int> widths;
    // Holds a share of the texture, so the texture lives at least as long as the cell shows it.
    std::shared_ptr<Texture> texture;
};

class ThreadedPictureImages : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        LaunchWith(CatalogueOf({1}));
        server.Serve("/thumbnail1", PngOfWidth(10));
    }

    const Path thumbnail = folder / "pictures/current/1.png";
    Cell cell;
};

TEST_F(ThreadedPictureImages, ThumbnailIsDownloadedOnceAndThenSharedFromItsFile) {
    cell.Ask(1);
    Settle();
    EXPECT_EQ(Files::Read(thumbnail), PngOfWidth(10));

    Cell other;
    // The first cell asks twice before any answer can arrive and gets one answer for both. With
    // the one from the first download its widths are therefore 10 and 10, not three entries.
    for (Cell* asking : {&cell, &other, &cell}) asking->Ask(1);
    Settle();
    EXPECT_THAT(cell.widths, ElementsAre(10, 10));
    EXPECT_EQ(other.texture, cell.texture);
    EXPECT_EQ(server.Count("/thumbnail1"), 1);
}

TEST_F(ThreadedPictureImages, TextureGoesWithTheLastCellThatShowsIt) {
    cell.Ask(1);
    Settle();
    const auto picture = store.GetSLPictureDataById(1);
    picture->currentTexture = cell.texture;
    // The exchange empties the cell and returns its share as a temporary, which is gone at the end
    // of this statement. If the picture's own field held a share too, the texture would outlive it
    // and the watch would not expire.
    const std::weak_ptr watch = std::exchange(cell.texture, nullptr);
    EXPECT_THAT(cell.widths, ElementsAre(10));
    EXPECT_TRUE(watch.expired());
}

TEST_F(ThreadedPictureImages, BadDownloadIsNotKeptAndTheNextRequestAnswersEveryone) {
    // A page instead of an image, an empty body and an error status. None of them may leave a
    // file, since a later request would take it for the thumbnail.
    for (const auto& [body, status] : {std::pair("<html>", 200), {"", 200}, {"gone", 404}}) {
        server.Serve("/thumbnail1", body, status);
        cell.Ask(1);
        Settle();
        EXPECT_FALSE(Files::Exists(thumbnail));
    }
    EXPECT_THAT(cell.widths, IsEmpty());

    server.Serve("/thumbnail1", PngOfWidth(10));
    // This cell is destroyed at the end of the statement, before the download ends. Its request
    // still brings the image for the first cell, which has been waiting since the failures and
    // gets one answer for its three requests.
    Cell().Ask(1);
    Settle();
    EXPECT_THAT(cell.widths, ElementsAre(10));
}

TEST_F(ThreadedPictureImages, DamagedFileCountsAsMissing) {
    // The file exists but can't be decoded, so it has to be downloaded again and replaced.
    WriteFile(thumbnail, AsBytes("scribbles"));
    cell.Ask(1);
    Settle();
    EXPECT_THAT(cell.widths, ElementsAre(10));
    EXPECT_EQ(Files::Read(thumbnail), PngOfWidth(10));
}

TEST_F(ThreadedPictureImages, UnknownPictureIsAnsweredAtOnceAndADailyOneIsNotDownloaded) {
    cell.Ask(404);
    // There is no settling before this check: the empty answer must have come within the call
    // itself.
    EXPECT_THAT(cell.widths, ElementsAre(0));
    // For the daily region a missing thumbnail leads to no download and no answer, so the widths
    // stay as they were.
    cell.Ask(1, PictureFormat::CURRENT, DataRegion::Daily);
    Settle();
    EXPECT_THAT(cell.widths, ElementsAre(0));
    EXPECT_EQ(server.Count("/thumbnail1"), 0);
}

TEST_F(ThreadedPictureImages, ThumbnailStandsInUntilThereIsASnapshotWhichKeepsItsTransparency) {
    cell.Ask(1, PictureFormat::FULL_COLOR);
    Settle();
    EXPECT_FALSE(store.LoadFullPictureImageFromFile(1));
    EXPECT_TRUE(log.Contains("File not found at path: "));

    // The low alpha shows whether the snapshot comes back pixel for pixel. Its width of 20 tells
    // it from the thumbnail's 10.
    constexpr Pixel GLASS{9, 8, 7, 60};
    store.SaveFullColorPictureTexture(1, Texture(Bitmap(20, 2, GLASS)));
    cell.Ask(1);
    cell.Ask(1, PictureFormat::FULL_COLOR);
    Settle();
    ASSERT_THAT(cell.widths, ElementsAre(10, 10, 20));
    EXPECT_EQ(cell.texture->Read().At(0, 0), GLASS);
    EXPECT_TRUE(Files::Exists(folder / "pictures/fullColor/1.png"));
    EXPECT_EQ(store.LoadFullPictureImageFromFile(1).Size(), Vec2(20, 2));
}

TEST_F(ThreadedPictureImages, DownloadsStartAtMostTwoAFrame) {
    APIRestClient& client = *APIRestClient::Instance;
    // This address does not lead to the test server, so it adds nothing to the count below.
    client.GetPictureData({1}, "file:///etc/hostname");
    for (int i = 0; i < 4; ++i) client.GetPictureData({1}, server.Url("/queued"));

    for (const int startedSoFar : {2, 3, 4}) {
        // The client is enabled for a single frame, so only that frame can start downloads.
        // Settling while it is disabled lets them reach the server before they are counted: two
        // after the first round, then one more after each of the others.
        client.SetEnabled(true);
        RunFrames(1);
        client.SetEnabled(false);
        Settle();
        EXPECT_EQ(server.Count("/queued"), startedSoFar);
    }
}

}  // namespace
}  // namespace huevella
