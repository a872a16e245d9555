#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace huevella {

class ScrollSnap;

/// Turns the pages of the library's banner by itself, to the last and back to the first.
class TopBannerController : public Component {
public:
    /// A marker for each page, and the one that lies on the present page's.
    std::vector<Handle<SceneObject>> steps;
    Handle<SceneObject> currentStep;
    Handle<ScrollSnap> scrollSnap;
    /// Between two turns.
    float seconds = 4.5f;

    /// For the pager's page change.
    void GoToCurrentStep();

protected:
    void OnStart() override;

private:
    Routine TurnPages();

    bool canBack = false;
};

/// Keeps its rectangle as high as its page.
class ContentTopBanner : public Component {
protected:
    void OnUpdate() override;
};

}  // namespace huevella
