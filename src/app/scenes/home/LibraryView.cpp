/*
 * Builds the Library page as one list of category cells, with the top banner as the list's header.
 */
#include "app/scenes/home/HomeParts.h"
#include "app/templates/GridCells.h"
#include "shell/grids/GridControllers.h"
#include "shell/home/LibraryViewController.h"

namespace huevella {

// Less 56 for the step dots and 30 above the card, this leaves a card 384 high: a picture of 328
// with 28 above and below.
constexpr float TOP_BANNER_HEIGHT = 470;

LibraryViewController& BuildLibraryView(UiRect& page) {
    auto& list = page.Add<LibraryGridController>();
    list.libraryCategoryCellView = {BuildCategoryCell};
    list.grid = page.Add<GridScroller>();
    list.grid->padding = {.left = 20, .right = 20, .bottom = 50};
    list.grid->spacing = {0, 36};
    BuildTopBanner(list.grid->AddHeader("TopBanner", TOP_BANNER_HEIGHT));

    auto& view = page.Add<LibraryViewController>();
    view.libraryGridController = list;
    return view;
}

}  // namespace huevella
