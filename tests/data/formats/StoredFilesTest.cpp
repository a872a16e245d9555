/*
 * Holds the stored formats to fixed bytes, to reading back what was written, and to surviving
 * damage. Two samples made in code are encoded and compared with the hex text below, which another
 * writer produced. Files that share tables or hold odd entries are put together with the
 * FlatBuffers builder instead. Progress stamps depend on the local time zone, so the tests that
 * compare them set the zone first.
 */
#include <cstdlib>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "data/formats/BuiltInFiles.h"
#include "data/formats/CatalogueFile.h"
#include "data/formats/FlatBufferSupport.h"
#include "data/formats/ProgressFile.h"
#include "data/schema/Catalogue_generated.h"
#include "data/schema/Progress_generated.h"

namespace huevella {
namespace {

// The two samples below as the FlatBuffers 24.3.25 runtime for JavaScript writes them.
constexpr const char* CATALOGUE_HEX =
    "1000000000000a001000040008000c000a0000001c00000024010000040000000a00000068747470733a2f2f682f"
    "0000010000001400000000000e001800040008000c00100014000e0000001b0000002c0000001c00000014000000"
    "04000000020000004c000000300000000000000005000000746f64617900000004000000486f6d65000012001000"
    "0400080000000000000000000c0012000000050000000800000008000000000000000000000046ffffff04000000"
    "24000000010000000200000001000000080000001c0000000400000069636f6e00000000020000003c0000001000"
    "0000020000000800000007000000e0ffffff140000000400000004000000466f6f640000000002000000656e0000"
    "08000c0004000800080000001400000004000000040000004d657473000000000200000066720000020000003c00"
    "00001400000010000c00040000000000000000000800100000000800000004000000000000000000120020000400"
    "08000c001000140018001c0012000000070000000100000002000000030000002000000014000000040000000600"
    "0000c3847066656c0000030000006c2f370003000000742f3700";
constexpr const char* PROGRESS_HEX =
    "0c00000008000c000400080008000000080000001000000002000000a40000003c000000010000000400000074ff"
    "ffff040000001400000000000e001400080006000c00070010000e00000000000101040000000500000006000000"
    "a4ffffff020000001c000000000016001000080000000000070000000000000000000c0016000000000000010200"
    "00000400000021000000323032342d30372d30315430303a30303a30302e303030303030302d30323a3330000000"
    "08000e000400080008000000090000001c000000000016001c0008000c0005000000060007001000140018001600"
    "000000010101090000000100000002000000030000000400000021000000323032342d30332d30355431343a3037"
    "3a30392e313233343536302d30333a3330000000";

CloudGameData SampleCatalogue() {
    // This category and the first picture have their fields filled in, while category 5 and
    // picture 8 are nearly bare, so the samples cover values that are present as well as ones left
    // at their defaults.
    const CloudCategory food{
        4, {{"fr", "Mets"}, {"en", "Food"}}, 1, CollectionType::Vip, 1, "icon", {8, 7}};
    return {
        .views = {{27, "Home", "today", {1, 2}, {food, {.id = 5}}}},
        .pictures = {{7, PictureType::Ads, 2, 3, "t/7", "l/7", "Äpfel"}, {.id = 8, .dataUrl = ""}},
        .prefixURL = "https://h/"};
}

GameStorage SampleProgress() {
    GameStorage progress;
    PictureData& begun = *progress.pictureDataDict.Set(9, PictureData(9));
    begun.version = 1;
    begun.isModified = begun.isUnlocked = begun.isShared = true;
    begun.watchAdsCount = 2;
    begun.currentPaintIndex = 3;
    // The last number counts ten-millionths of a second: 1234560 is read back further down as
    // .1234560.
    begun.lastModified = *DateTime::FromFields({2024, 3, 5, 14, 7, 9, 1234560});

    PictureData& done = *progress.pictureDataDict.Set(2, PictureData(2));
    done.isCompleted = true;
    // A date in summer, where the other record has one in winter time, so the two stamps need
    // different offsets in the zone used below.
    done.lastModified = *DateTime::FromFields({2024, 7, 1});

    CategoryData& category = *progress.categoryDataDict.Set(4, CategoryData(4));
    category.isUnlocked = category.isRewardReceived = true;
    category.watchAdsCount = 5;
    category.completedPicturesCount = 6;
    return progress;
}

std::string Hex(const Bytes& bytes) {
    // Two digits for each byte, with a leading zero where needed: the bytes 0 and 16 give "0010".
    // Without the padding, different bytes could give the same text.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

/// Three and a half hours behind Greenwich, with summer time.
void MoveToNewfoundland() {
    // In this notation a positive offset lies west of Greenwich. Summer time runs from the second
    // Sunday in March to the first in November, so 5 March 2024 is at -03:30 and 1 July at -02:30.
    // The setting holds for the whole process and outlasts the test, which is why each test that
    // depends on the zone sets its own.
    setenv("TZ", "NST3:30NDT,M3.2.0,M11.1.0", 1);
}

TEST(CatalogueFile, MatchesAnotherWriterByteForByte) {
    EXPECT_EQ(Hex(EncodeCatalogue(SampleCatalogue())), CATALOGUE_HEX);
}

TEST(CatalogueFile, ReadsBackAllButIconsAndShuffles) {
    // The reader does not give these three back, so they are cleared in the expected value;
    // everything else has to match.
    CloudGameData expected = SampleCatalogue();
    expected.views[0].shuffleLastDate.reset();
    expected.views[0].shufflePictures.clear();
    expected.views[0].categories[0].iconUrl.reset();
    EXPECT_EQ(DecodeCatalogue(EncodeCatalogue(SampleCatalogue())), expected);
    EXPECT_EQ(DecodeCatalogue(EncodeCatalogue({})), CloudGameData());
}

TEST(CatalogueFile, RepeatedLanguageKeepsItsFirstName) {
    // The second "en" comes last and is dropped, so "Dinner" must not replace "Food".
    const CloudCategory category{.name = {{"en", "Food"}, {"de", "Essen"}, {"en", "Dinner"}}};
    const auto read = DecodeCatalogue(EncodeCatalogue({.views = {{.categories = {category}}}}));
    EXPECT_EQ(read.value().views.at(0).categories.at(0).name,
              (LocalisedNames{{"en", "Food"}, {"de", "Essen"}}));
}

TEST(CatalogueFile, MayShareItsTextsButNotUnfoldBeyondReason) {
    const auto withCopiesOfOneTitle = [](std::size_t copies) {
        flatbuffers::FlatBufferBuilder builder;
        const std::string title(50'000, 'a');
        // All pictures are the same offset, so the title is stored once but read once for each.
        // Twenty copies come to 1,000,000 characters and are accepted; a thousand would come to
        // 50,000,000 and are refused.
        const std::vector pictures(
            copies, CreatePictureFBSDirect(builder, 1, 0, 0, 0, "", "", title.c_str()));
        return FinishedBytes(builder, CreateFileFBSDirect(builder, nullptr, &pictures));
    };
    EXPECT_EQ(DecodeCatalogue(withCopiesOfOneTitle(20)).value().pictures.size(), 20u);
    EXPECT_FALSE(DecodeCatalogue(withCopiesOfOneTitle(1000)));
}

TEST(CatalogueFile, TablesSharedOverAndOverAreRefused) {
    const auto withViewsOfCategories = [](std::size_t views, std::size_t categories) {
        flatbuffers::FlatBufferBuilder builder;
        // Repetition on two levels multiplies: 500 views that share one list of 1000 categories
        // unfold into 500,000 categories, while 20 by 20 makes only 400.
        const std::vector categoryTables(categories, CreateCategoryFBSDirect(builder, 1));
        const std::vector viewTables(
            views, CreateViewFBSDirect(builder, 27, nullptr, nullptr, nullptr, &categoryTables));
        return FinishedBytes(builder, CreateFileFBSDirect(builder, &viewTables));
    };
    EXPECT_EQ(DecodeCatalogue(withViewsOfCategories(20, 20)).value().views.size(), 20u);
    const Bytes unfolding = withViewsOfCategories(500, 1000);
    // Shows that the size of the file gives no warning. Its two lists hold 1500 offsets of 4
    // bytes, about 6000 bytes, and the tables behind them are stored once.
    ASSERT_LT(unfolding.size(), 10'000u);
    EXPECT_FALSE(DecodeCatalogue(unfolding));
}

TEST(ProgressFile, MatchesAnotherWriterByteForByte) {
    MoveToNewfoundland();
    EXPECT_EQ(Hex(EncodeProgress(SampleProgress())), PROGRESS_HEX);
    // Writing again what was read must give the same bytes, so reading loses nothing that the file
    // holds.
    EXPECT_EQ(Hex(EncodeProgress(DecodeProgress(EncodeProgress(SampleProgress())).value())),
              PROGRESS_HEX);
}

TEST(ProgressFile, StampKeepsItsInstantInAnotherZone) {
    MoveToNewfoundland();
    const Bytes file = EncodeProgress(SampleProgress());
    // The file was written at -03:30 and is read in UTC, so the sample's 14:07:09 has to come back
    // as 17:37:09.
    setenv("TZ", "UTC0", 1);
    EXPECT_EQ(DecodeProgress(file).value().pictureDataDict.Find(9)->lastModified.ToIso(),
              "2024-03-05T17:37:09.1234560");
}

TEST(ProgressFile, OddEntriesCostNoOtherRecord) {
    using namespace FBS_GameData;
    flatbuffers::FlatBufferBuilder builder;
    const auto entry = [&](int key, int id, const char* date) {
        const auto element = CreatePictureDataElementFlatDirect(builder, id, 0, true, false, false,
                                                                false, 0, 0, date);
        return CreatePictureDataFlat(builder, key, element);
    };
    // One entry is in order; the others each have a flaw: a date that can't be read, no element at
    // all, no date, and a key that was already used. Only key 3, which has nothing to keep, may be
    // missing from the result.
    const std::vector entries{entry(1, 1, "2020-01-01T00:00:00Z"), entry(2, 2, "last Tuesday"),
                              CreatePictureDataFlat(builder, 3), entry(4, 4, nullptr),
                              entry(1, 77, "2020-01-01T00:00:00Z")};
    builder.Finish(CreateGameStorageFlatDirect(builder, &entries));
    // Stops the clock, so that the time given to an unreadable date can be compared exactly with
    // Now().
    DateTime::SetWallClock([] { return *DateTime::FromFields({2030, 6, 1}); });

    const auto pictures =
        DecodeProgress({builder.GetBufferPointer(), builder.GetSize()}).value().pictureDataDict;

    EXPECT_THAT(std::vector(pictures.begin(), pictures.end()),
                testing::ElementsAre(testing::Key(1), testing::Key(2), testing::Key(4)));
    // Of two entries with one key the later wins, so the id is 77 and not 1.
    EXPECT_EQ(pictures.Find(1)->id, 77);
    EXPECT_TRUE(pictures.Find(2)->isModified);
    EXPECT_EQ(pictures.Find(2)->lastModified, DateTime::Now());
    // A missing date is not treated like an unreadable one: it does not become the current time.
    EXPECT_NE(pictures.Find(4)->lastModified, pictures.Find(2)->lastModified);
}

/// Most of its worth is under the address sanitizer: no damage may lead a reader astray.
void ExpectDamageIsSurvived(const Bytes& file, auto decode) {
    // The last bytes can be padding, which a file can do without.
    for (std::size_t size = 0; size + 4 < file.size(); ++size) {
        EXPECT_FALSE(decode(Bytes(file.begin(), file.begin() + size))) << "cut to " << size;
    }
    for (std::size_t bit = 0; bit < file.size() * 8; ++bit) {
        Bytes flipped = file;
        flipped[bit / 8] ^= 1 << bit % 8;
        // The result is left unchecked on purpose, since a flipped bit may change a plain value
        // and leave a file that can still be read. What counts is that the call returns.
        decode(flipped);
    }
}

TEST(StoredFiles, TruncatedOnesAreRefusedAndFlippedBitsAreSurvived) {
    ExpectDamageIsSurvived(EncodeCatalogue(SampleCatalogue()), DecodeCatalogue);
    ExpectDamageIsSurvived(EncodeProgress(SampleProgress()), DecodeProgress);
    // The last two formats carry a marker, "v1", beside their contents, and are put through the
    // same damage as the files above.
    ExpectDamageIsSurvived(EncodeBuiltInCatalogue({SampleCatalogue(), "v1"}),
                           DecodeBuiltInCatalogue);
    ExpectDamageIsSurvived(EncodeSegmentList({{{1, 2, 3, 4}}, "v1"}), DecodeSegmentList);
}

}  // namespace
}  // namespace huevella
