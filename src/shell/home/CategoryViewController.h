#pragma once

#include "engine/scene/Component.h"

namespace huevella {

class CanvasGroup;
class CategoryGridController;
class SLCategoryData;
class UiRect;
class UiText;

/// All pictures of one category. It slides in over the library each time it is enabled, and needs a
/// `CanvasGroup` on its own object.
class CategoryViewController : public Component {
public:
    Handle<CategoryGridController> categoryGridController;
    /// The title, in the header.
    Handle<UiText> categoryTMP;
    Handle<UiRect> topThings;
    /// The grid's rectangle.
    Handle<UiRect> scrollRect;
    Handle<CanvasGroup> scrollRectCanvasGroup;

    void Initialize(const SLCategoryData& category);
    void BackToLibrary();
    /// Stretches the grid up beyond the top of the view.
    void ChangeScrollRectTop();

protected:
    void OnEnable() override;
};

}  // namespace huevella
