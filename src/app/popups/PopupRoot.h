#pragma once

#include <string>

#include "app/theme/Dialog.h"

namespace huevella {

/// Makes the root of a dialog a box of type `T`, which stays inactive until it is shown.
template <class T>
T& AddPopup(SceneObject& root, std::string name, const Dialog& dialog) {
    root.name = std::move(name);
    root.SetActive(false);
    T& popup = root.Add<T>();
    popup.isPopup = true;
    popup.mainPanel = dialog.Panel().Object();
    return popup;
}

}  // namespace huevella
