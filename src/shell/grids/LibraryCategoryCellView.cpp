/*
 * Fills a library row with a category's name and a small square block of its pictures, and opens
 * the full category on request. The cell sizes its own layout from the same row metrics as the
 * picture grids, then spawns picture cells into it. Opening a category passes it on through
 * GameData and the category view.
 */
#include "shell/grids/LibraryCategoryCellView.h"

#include <fmt/format.h>

#include "data/state/GameData.h"
#include "data/store/DataManager.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiText.h"
#include "services/analytics/GameAnalytics.h"
#include "shell/audio/SoundManager.h"
#include "shell/grids/GridMetrics.h"
#include "shell/grids/PictureCellView.h"
#include "shell/home/CategoryViewController.h"
#include "shell/home/HomeUIController.h"

namespace huevella {
namespace {

constexpr float BOTH_MARGINS = 100;
constexpr float PICTURE_GAP = 50;

}  // namespace

void LibraryCategoryCellView::Initialize(std::shared_ptr<SLCategoryData> category) {
    _data = std::move(category);
    Object().name = fmt::format("Category{}", _data->Id());
    categoryNameText->SetText(_data->cloudCategory->Name());

    const int columns = PicturesPerRow();
    // With a row of 1080 and two columns, 1080 - 100 - 50 leaves 930, so cells are 465 wide and up
    // to 4 pictures show; three columns allow up to 9.
    const float room = HomeRowWidth() - BOTH_MARGINS - PICTURE_GAP * float(columns - 1);
    gridLayoutGroup->columns = columns;
    gridLayoutGroup->spacing = Vec2(PICTURE_GAP);
    gridLayoutGroup->cellSize = Vec2(room / float(columns));
    ShowFirstPictures(columns * columns);
}

void LibraryCategoryCellView::ShowFirstPictures(int count) {
    SceneObject& shelf = gridLayoutGroup->Object();
    // The old cells last until the end of the frame, and must not take up places until then.
    for (SceneObject* old : shelf.Children()) old->SetActive(false);
    shelf.DestroyChildren();

    for (const int id : _data->PictureIds()) {
        auto picture = DataManager::Instance().GetSLPictureDataById(id);
        // Skipped before the count goes down, so a picture without a catalogue entry doesn't use
        // up a place.
        if (!picture->cloudPicture) continue;
        auto& cell = Spawn(pictureCellView, &shelf).Get<PictureCellView>();
        cell.Initialize(std::move(picture));
        cell.AddCategoryEventToButton(_data->Id());
        if (--count == 0) break;
    }
}

void LibraryCategoryCellView::OnReadMoreButtonClicked() {
    SoundManager::Instance->PlaySFX(SoundName::SFX_BUTTON_1);
    GameAnalytics::LogUIAppear("category");
    GameData::CurrentCategory = _data;
    GameData::categoryId = _data->Id();
    HomeUIController& home = *HomeUIController::Instance;
    // The view is switched on first and then filled with this category.
    home.ShowCategory();
    home.categoryViewController->Initialize(*_data);
}

}  // namespace huevella
