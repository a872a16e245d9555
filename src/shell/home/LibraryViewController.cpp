/*
 * Hands the store's current categories to the library grid, first when the view starts.
 */
#include "shell/home/LibraryViewController.h"

#include "data/store/DataManager.h"
#include "shell/grids/GridControllers.h"

namespace huevella {

void LibraryViewController::LoadCategory() {
    libraryGridController->Setup(
        LibraryDataManager(DataManager::Instance().LibraryCloudCategories()));
}

}  // namespace huevella
