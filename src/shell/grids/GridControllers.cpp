/*
 * Connects the record lists to the scrolling grids. Setup takes over a source, then Initialize
 * fits the cells and has the grid recalculate, after which the grid asks back through the delegate
 * methods for counts, templates and contents.
 */
#include "shell/grids/GridControllers.h"

#include "engine/ui/Canvas.h"
#include "shell/grids/GridMetrics.h"
#include "shell/grids/LibraryCategoryCellView.h"
#include "shell/grids/PictureCellView.h"
#include "shell/home/HomeUIController.h"

namespace huevella {

constexpr float CATEGORY_HEADING_HEIGHT = 95;

void GridController::Initialize() {
    if (!isInitialized) {
        // The size must be known before the grid starts, because CellPropertiesAt hands it out. It
        // is worked out once and kept for later sources.
        cellSize = FitCells();
        grid->Initialize(*this);
        isInitialized = true;
    }
    grid->Recalculate();
}

// The derived sources add no fields, so passing one by value as the base loses nothing.
void PictureGridController::Setup(PictureDataSource source) {
    _dataManager = std::move(source);
    Initialize();
}

Vec2 PictureGridController::FitCells() {
    const auto cellPerRow = static_cast<float>(PicturesPerRow());
    grid->wrapSize = HomeRowWidth();
    // With a wrap of 1080, spacing 20, padding 30 on both sides and two cells, the gaps are 80 and
    // each cell is 499.
    const float gaps =
        grid->spacing.x * (cellPerRow - 1) + grid->padding.left + grid->padding.right;
    // A unit to spare, so that rounding never pushes the last cell into the next row.
    return Vec2((grid->wrapSize - gaps) / cellPerRow - 1);
}

void PictureGridController::UpdateCell(GridCell& cell, int index) {
    if (auto* view = dynamic_cast<PictureCellView*>(&cell)) {
        view->Initialize(_dataManager.GetDataAtIndex(index).Picture);
    }
}

void LibraryGridController::Setup(LibraryDataManager source) {
    _dataManager = std::move(source);
    Initialize();
}

Vec2 LibraryGridController::FitCells() {
    grid->wrapSize = HomeUIController::Instance->mainCanvas->Size().x;
    const float width = grid->wrapSize - grid->padding.left - grid->padding.right;
    return {width, width + CATEGORY_HEADING_HEIGHT};
}

void LibraryGridController::UpdateCell(GridCell& cell, int index) {
    if (auto* view = dynamic_cast<LibraryCategoryCellView*>(&cell)) {
        view->Initialize(_dataManager.GetDataAtIndex(index).Category);
    }
}

}  // namespace huevella
