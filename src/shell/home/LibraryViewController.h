#pragma once

#include "engine/scene/Component.h"

namespace huevella {

class LibraryGridController;

/// Home's first page: the list of categories.
class LibraryViewController : public Component {
public:
    Handle<LibraryGridController> libraryGridController;

    /// Fills the list from the data store.
    void LoadCategory();

protected:
    void OnStart() override { LoadCategory(); }
};

}  // namespace huevella
