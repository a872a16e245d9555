/*
 * Exercises the picture grids on a started home screen with made-up content: which cells appear,
 * what image they show and what happens to downloads that finish late. Tests change content or
 * screen size before StartAtHome, then steer with Do steps or build loose cells through NewCell. A
 * cell's button turning tappable serves as the sign that its image has arrived. Cells are reused
 * for other pictures, so several tests check that an answer or a tap stays with the picture it was
 * meant for.
 */
#include <numeric>

#include "app/templates/GridCells.h"
#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "driver/HomeTest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "shell/grids/GridControllers.h"
#include "shell/grids/PictureCellView.h"

namespace huevella {
namespace {

std::vector<int> IdsFrom(int first, int count) {
    std::vector<int> ids(count);
    std::iota(ids.begin(), ids.end(), first);
    return ids;
}

// Lists the ids of the running picture cells below that object, in the order found, with a space
// after each one, the last included.
std::string PicturesIn(std::string_view objectName) {
    std::string names;
    for (const auto* cell : Scenes::FindObject(objectName)->FindAllBelow<PictureCellView>()) {
        // The array size of the literal counts its closing zero, hence the minus 1: seven
        // characters go, and "Picture201" leaves "201".
        if (cell->IsRunning()) names += cell->Object().name.substr(std::size("Picture") - 1) + " ";
    }
    return names;
}

class GridsThreaded : public HomeTest {
protected:
    /// A cell outside all grids, asked to show that picture.
    static PictureCellView& NewCell(int pictureId) {
        auto& cell =
            Spawn(BuildPictureCell, &Canvas::Create("Cells").Object()).Get<PictureCellView>();
        cell.Initialize(DataManager::Instance().GetSLPictureDataById(pictureId));
        return cell;
    }

    void AwaitImage(const PictureCellView& cell) {
        driver->Await("the thumbnail", [&] { return cell.btn->IsInteractable(); });
    }
};

TEST_F(GridsThreaded, TheLibrarySkipsWhatTheCatalogueLacksAndTheUnlistedCategory) {
    content.Drop(202).AddCategory(283, "Unlisted", {301}).AddCategory(277, "Few", {302, 303});
    StartAtHome();
    // The preview holds four pictures, so 204 moves up into the place of the dropped 202. The full
    // category below has five.
    EXPECT_EQ(PicturesIn("Category276"), "13563 201 203 204 ");
    EXPECT_EQ(Scenes::FindComponent<LibraryGridController>()->CellCount(), 2);
    Do({"category:276"});
    EXPECT_EQ(Scenes::FindComponent<CategoryGridController>()->CellCount(), 5);
    Do({"category:277"});
    // Opening another category must replace the cells of the one before, not add to them.
    EXPECT_TRUE(driver->CanTap("Picture303") && !driver->CanTap("Picture201"));
    EXPECT_EQ(GameData::categoryId, 277);
}

TEST_F(GridsThreaded, ATabletShowsThreePicturesToARow) {
    options.game.screen = {1200, 1600, 200};
    content = MadeUpContent().AddCategory(CATEGORY, "Many", IdsFrom(401, 12));
    StartAtHome();
    // Nine of the twelve pictures: the preview has three rows of three here.
    EXPECT_EQ(PicturesIn("Category276"), "401 402 403 404 405 406 407 408 409 ");
    Do({"category:276"});
    const GridScroller& grid = *Scenes::FindComponent<CategoryGridController>()->grid;
    const auto heightOf = [&](int index) { return grid.CellAt(index)->Object().Position().y; };
    EXPECT_EQ(heightOf(2), heightOf(0));
    // Position grows upwards, so the fourth picture, first of the second row, has the smaller y.
    EXPECT_LT(heightOf(3), heightOf(2));
}

TEST_F(GridsThreaded, ACompletedPictureShowsItsSnapshotOrElseItsThumbnail) {
    StartAtHome();
    DataManager::Instance().GetSLPictureDataById(204)->SetIsCompleted(true);
    const PictureCellView& without = NewCell(204);
    AwaitImage(without);
    EXPECT_GT(without.pictureImage->sprite.Size().x, 100);
    EXPECT_TRUE(without.completeIcon->IsActive());

    // Seven pixels is a width that no thumbnail here has, since those are wider than 100, so the
    // size tells which image was used. A new cell is made because the image is chosen in
    // Initialize.
    DataManager::SaveCurrentBinaryDataForPicture(204, EncodePng(Bitmap(7, 7)));
    const PictureCellView& with = NewCell(204);
    AwaitImage(with);
    EXPECT_EQ(with.pictureImage->sprite.Size().x, 7);
}

TEST_F(GridsThreaded, ALateAnswerTouchesNeitherARecycledNorADestroyedCell) {
    // Eight pictures, so that 406 to 408 lie beyond the four that the library previews and are not
    // fetched by it.
    content.AddCategory(277, "Unseen", IdsFrom(401, 8));
    StartAtHome();
    DataManager& store = DataManager::Instance();
    // Destroyed right after asking, so that its download ends with no cell to go to.
    NewCell(407).Object().Destroy();
    PictureCellView& recycled = NewCell(408);
    // The daily region downloads nothing, so the second picture never comes.
    recycled.dataRegion = DataRegion::Daily;
    recycled.Initialize(store.GetSLPictureDataById(406));

    driver->Await("both downloads", [] {
        return DataManager::IsOriginalBinaryDataPictureExists(407) &&
               DataManager::IsOriginalBinaryDataPictureExists(408);
    });
    // Both files are on disk by now; a few more frames give a wrongly delivered answer the time to
    // show.
    driver->RunFrames(5);
    EXPECT_FALSE(recycled.pictureImage->sprite);
    recycled.OnPictureClick();
    driver->RunSeconds(1);
    EXPECT_FALSE(GameData::CurrentPicture);
}

TEST_F(GridsThreaded, ATapOpensThePictureThatWasTappedEvenWhenItsCellMovesOn) {
    StartAtHome();
    PictureCellView& cell = NewCell(204);
    AwaitImage(cell);
    cell.OnPictureClick();
    // Given a new picture straight after the tap and before the scene changes; the picture that
    // opens must still be 204.
    cell.Initialize(DataManager::Instance().GetSLPictureDataById(205));
    AwaitPicture(204);
}

TEST_F(GridsThreaded, ScrollingLetsGoOfThumbnailsAndMakesNoMoreCells) {
    content.AddCategory(277, "Many", IdsFrom(1000, 200));
    StartAtHome();
    Do({"category:277"});
    const GridScroller& grid = *Scenes::FindComponent<CategoryGridController>()->grid;
    Do({"scroll:1", "wait:3"});
    // Only indices near the view have a cell, so this skips the empty ones scrolled past.
    int index = 0;
    while (!grid.CellAt(index)) ++index;
    const auto& cell = dynamic_cast<PictureCellView&>(*grid.CellAt(index));
    AwaitImage(cell);
    // Watches the texture without keeping it alive; a shared pointer here would itself prevent the
    // release checked below.
    const std::weak_ptr thumbnail = cell.pictureImage->sprite.texture;

    Do({"scroll:4"});
    EXPECT_TRUE(thumbnail.expired());
    EXPECT_LE(grid.Object().FindAllBelow<PictureCellView>().size(), 12u);
}

}  // namespace
}  // namespace huevella
