#pragma once

#include <memory>

#include "engine/ui/GridScroller.h"

namespace huevella {

class GridLayout;
class SLCategoryData;
class UiText;

/// One category in the library: its name, its first few pictures, and the way to all of them.
class LibraryCategoryCellView : public GridCell {
public:
    Template pictureCellView;
    Handle<GridLayout> gridLayoutGroup;
    Handle<UiText> categoryNameText;

    /// The cell's object is named after the category, as in "Category276".
    void Initialize(std::shared_ptr<SLCategoryData> category);
    void OnReadMoreButtonClicked();

private:
    void ShowFirstPictures(int count);

    std::shared_ptr<SLCategoryData> _data;
};

}  // namespace huevella
