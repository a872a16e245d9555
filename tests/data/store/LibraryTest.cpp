/*
 * Exercises the store's library of pictures once a small catalogue has been launched: which
 * pictures it suggests, how the in-progress and completed sets are ordered, and what clearing a
 * picture undoes. The fixture builds one catalogue whose categories each stand for a different
 * case, and the tests change progress through wrappers fetched from the store by id. As
 * suggestions are random, a test draws many times and compares the set of results, where 0 means
 * that there was nothing to suggest.
 */
#include <set>

#include "data/DataTest.h"

namespace huevella {
namespace {

using namespace testing;

std::vector<int> Ids(const PictureSet& set) {
    std::vector<int> ids;
    for (const auto& picture : set) ids.push_back(picture->Id());
    return ids;
}

// Draws 200 times so that every possible pick turns up. With four equally likely pictures, one is
// missed with a chance of about 4 * 0.75^200, far below one in a billion. An unexpected pick shows
// up in the set as well.
std::set<int> Outcomes(const std::function<int()>& pick) {
    std::set<int> outcomes;
    for (int i = 0; i < 200; ++i) outcomes.insert(pick());
    return outcomes;
}

class ThreadedLibrary : public DataTest {
protected:
    /// Pictures 1 to 3 and 6 are free and 4 and 5 locked; 7 to 9 are never to be suggested.
    void LaunchLibrary() {
        CloudGameData catalogue = CatalogueOf({1, 2, 3, 4, 5, 6, 7, 8, 9});
        // The list counts from zero, so entries 3 and 4 are pictures 4 and 5.
        catalogue.pictures[3].type = catalogue.pictures[4].type = PictureType::Ads;
        // Picture 404 is listed here but is missing from the catalogue, and category 13 has no
        // pictures at all. The launch has to cope with both.
        catalogue.views[0].categories = {{.id = 10, .pictureIds = {1, 2, 404, 3, 4}},
                                         {.id = 11, .pictureIds = {5, 6}},
                                         {.id = 12, .isBonus = 1, .pictureIds = {7}},
                                         {.id = 283, .pictureIds = {8}},
                                         {.id = 13}};
        catalogue.views.push_back({.id = 28, .categories = {{.id = 14, .pictureIds = {9}}}});
        LaunchWith(catalogue);
    }

    std::shared_ptr<SLPictureData> Picture(int id) { return store.GetSLPictureDataById(id); }
    std::set<int> FreePicks() {
        return Outcomes([&] { return store.GetRandomFreePictureId(); });
    }
    std::set<int> AdsPicks() {
        return Outcomes([&] { return store.GetRandomAdsPictureId(); });
    }
    std::set<int> PicksIn(int category) {
        return Outcomes([&] { return store.GetRandomFreePictureIdInCurrentCategory(category); });
    }
};

TEST_F(ThreadedLibrary, SuggestsOnlyUnopenedPicturesOfOrdinaryCategories) {
    LaunchLibrary();
    EXPECT_THAT(store.FreePicturesDictByCategory(),
                UnorderedElementsAre(testing::Key(10), testing::Key(11)));
    EXPECT_THAT(FreePicks(), ElementsAre(1, 2, 3, 6));
    EXPECT_THAT(AdsPicks(), ElementsAre(4, 5));
    // Category 12 is not in the dictionary, so there is nothing to draw from and the answer is 0.
    EXPECT_THAT(PicksIn(12), ElementsAre(0));

    // Either mark is enough to take a picture out. Of the free ones 1 is unlocked and 2 completed,
    // which leaves 3 and 6; of the locked ones only 5 stays, since being completed does not count
    // there.
    Picture(1)->SetIsUnlocked(true);
    Picture(2)->SetIsCompleted(true);
    Picture(4)->SetIsUnlocked(true);
    Picture(5)->SetIsCompleted(true);
    EXPECT_THAT(FreePicks(), ElementsAre(3, 6));
    EXPECT_THAT(PicksIn(10), ElementsAre(3));
    EXPECT_THAT(AdsPicks(), ElementsAre(5));

    // These are the last three candidates, so afterwards every kind of pick has run dry.
    for (const int id : {3, 5, 6}) store.UnlockPicture(id);
    for (const auto& picks : {FreePicks(), PicksIn(10), AdsPicks()}) {
        EXPECT_THAT(picks, ElementsAre(0));
    }
}

TEST_F(ThreadedLibrary, FreshInstallPrefersPicturesWhoseThumbnailsItBrought) {
    // This must come before the launch, which is when the shipped thumbnails are unpacked.
    ShipThumbnails({3}, "marker");
    LaunchLibrary();
    EXPECT_THAT(FreePicks(), ElementsAre(3));
    EXPECT_THAT(PicksIn(10), ElementsAre(3));
    // Category 11 holds 5 and 6, neither with a shipped thumbnail. The preference then gives way,
    // and the free picture 6 is still suggested.
    EXPECT_THAT(PicksIn(11), ElementsAre(6));
}

TEST_F(ThreadedLibrary, OfflineOnlyPicturesThatWereShownAreSuggested) {
    LaunchLibrary();
    Application::SetNetworkReachable(false);
    EXPECT_THAT(FreePicks(), ElementsAre(0));

    // Offline, the loaded ids are the whole choice. Picture 1 drops out because it is unlocked,
    // and 7 is left for every kind of pick, although online its bonus category is passed over and
    // it does not belong to category 11.
    store.AddIdToLoadedListIds(1);
    store.AddIdToLoadedListIds(7);
    Picture(1)->SetIsUnlocked(true);
    for (const auto& picks : {FreePicks(), PicksIn(11), AdsPicks()}) {
        EXPECT_THAT(picks, ElementsAre(7));
    }
}

TEST_F(ThreadedLibrary, PicturesMoveToTheFrontAndBetweenTheSets) {
    LaunchLibrary();
    // Each addition goes to the front, and a repeated one moves: 1, then 2 1, then 3 2 1, then 1 3
    // 2.
    for (const int id : {1, 2, 3, 1}) store.AddPictureToInprogress(Picture(id));
    EXPECT_THAT(Ids(store.InprogressPictureIndexedSet()), ElementsAre(1, 3, 2));

    // Picture 3 is in progress at this point, and completing it must also take it out of that set.
    for (const int id : {3, 4, 5}) store.AddPictureToCompleted(Picture(id));
    EXPECT_THAT(Ids(store.InprogressPictureIndexedSet()), ElementsAre(1, 2));
    EXPECT_THAT(Ids(store.CompletedPictureIndexedSet()), ElementsAre(5, 4, 3));

    // This puts 3 back in progress while the completed set still holds it, so the removal that
    // follows has to find it there although its place in the order has changed.
    store.AddPictureToInprogress(Picture(3));
    store.RemovePictureFromCompleted(Picture(3));
    EXPECT_THAT(Ids(store.CompletedPictureIndexedSet()), ElementsAre(5, 4))
        << "a new stamp must not lose a picture inside the other set";
}

TEST_F(ThreadedLibrary, ClearingAPictureResetsItAndTellsItsHandlers) {
    LaunchLibrary();
    std::vector<int> told;
    const Callback<int> handler(owner, [&](int id) { told.push_back(id); });
    // Registering the same handler twice for picture 1 must not make it heard twice, and the one
    // for picture 2 is withdrawn again. That is why a single 1 is expected below.
    for (const int id : {1, 1, 2}) store.RegisterPictureUpdatedEventHandler(id, handler);
    store.UnregisterPictureUpdatedEventHandler(2, handler);
    Picture(1)->SetIsCompleted(true);
    store.AddPictureToCompleted(Picture(1));
    Picture(2)->SetIsModified(true);
    store.AddPictureToInprogress(Picture(2));

    // Picture 404 is unknown, and clearing it must pass without an error.
    for (const int id : {1, 2, 404}) store.ClearImageData(id);

    EXPECT_THAT(told, ElementsAre(1));
    EXPECT_FALSE(Picture(1)->IsCompleted() || Picture(2)->IsModified());
    EXPECT_THAT(Ids(store.CompletedPictureIndexedSet()), IsEmpty());
    EXPECT_THAT(Ids(store.InprogressPictureIndexedSet()), IsEmpty());
}

TEST_F(ThreadedLibrary, WrappersShareProgressAndKeepItInRange) {
    LaunchLibrary();
    Picture(1)->SetCurrentPaintIndex(-3);
    EXPECT_EQ(Picture(1)->CurrentPaintIndex(), 0);
    EXPECT_EQ(Picture(404)->Title(), "Level");
    EXPECT_THROW(Picture(404)->IsCompleted(), std::logic_error);

    const auto category = store.GetSLCategoryDataById(10);
    category->pictures = {Picture(1), Picture(2), Picture(3)};
    // Each call to Picture fetches the wrapper from the store again. The category sees the change
    // through the entries in its own list, so two of its three pictures count.
    Picture(1)->SetIsCompleted(true);
    Picture(2)->SetIsCompleted(true);
    EXPECT_EQ(category->CompletedPicturesCount(), 2);
    EXPECT_EQ(store.GetSLCategoryDataById(10)->CompletedPicturesCount(), 2) << "never lowered";
}

TEST(CloudCategory, ShowsItsEnglishNameElseItsFirstElseNew) {
    // English wins although it comes second in the list.
    EXPECT_EQ((CloudCategory{.name = {{"fr", "Animaux"}, {"en", "Animals"}}}.Name()), "ANIMALS");
    // Without an English name the first entry is used, and the capitals must work beyond ASCII, as
    // ö becomes Ö.
    EXPECT_EQ((CloudCategory{.name = {{"de", "Vögel"}, {"fr", "Oiseaux"}}}.Name()), "VÖGEL");
    EXPECT_EQ(CloudCategory().Name(), "NEW");
}

}  // namespace
}  // namespace huevella
