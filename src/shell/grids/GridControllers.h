#pragma once

#include "engine/ui/GridScroller.h"
#include "shell/grids/CellDataSources.h"

namespace huevella {

/// Feeds a grid with cells that are all of one size.
class GridController : public Component, public GridDelegate {
public:
    Handle<GridScroller> grid;

    /// Fits the cells to the screen the first time, and shows the source from its top.
    void Initialize();

    CellProperties CellPropertiesAt(int /*index*/) override { return {.minSize = cellSize}; }

protected:
    /// Sets where the grid's rows wrap, and gives the size of a cell.
    virtual Vec2 FitCells() = 0;

private:
    Vec2 cellSize{};
    bool isInitialized = false;
};

/// A grid of square pictures.
class PictureGridController : public GridController {
public:
    CellTemplate pictureCellView;

    void Setup(PictureDataSource source);

    int CellCount() override { return _dataManager.DataCount(); }
    const CellTemplate& CellTemplateAt(int /*index*/) override { return pictureCellView; }
    void UpdateCell(GridCell& cell, int index) override;

protected:
    Vec2 FitCells() override;

private:
    PictureDataSource _dataManager;
};

class CategoryGridController : public PictureGridController {};
class InprogressGridController : public PictureGridController {};
class CompletedGridController : public PictureGridController {};

/// The library's list, with one category to a row.
class LibraryGridController : public GridController {
public:
    CellTemplate libraryCategoryCellView;

    void Setup(LibraryDataManager source);

    int CellCount() override { return _dataManager.DataCount(); }
    const CellTemplate& CellTemplateAt(int /*index*/) override { return libraryCategoryCellView; }
    void UpdateCell(GridCell& cell, int index) override;

protected:
    Vec2 FitCells() override;

private:
    LibraryDataManager _dataManager;
};

}  // namespace huevella
