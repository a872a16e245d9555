/*
 * Saves the game storage when focus is lost; regaining it writes nothing.
 */
#include "shell/lifecycle/SaveController.h"

#include "data/store/DataManager.h"

namespace huevella {

void SaveController::OnFocus(bool focused) {
    if (!focused) Save();
}

void SaveController::Save() {
    DataManager::Instance().SaveGameStorage();
}

}  // namespace huevella
