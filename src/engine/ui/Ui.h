#pragma once

#include "engine/core/Math.h"

namespace huevella {

class Button;
class SceneObject;

/// What the pointer reaches at one point of the screen.
struct UiHit {
    /// The topmost hit target, or null when the pointer goes through to the world.
    SceneObject* object = nullptr;
    /// The nearest button at or above it, interactable or not.
    Button* button = nullptr;

    explicit operator bool() const { return object != nullptr; }
};

/// All canvases together.
namespace Ui {

/// What a press at these screen pixels would reach now.
UiHit HitTest(Vec2 pixel);

/// True when a hit target lies under the pointer.
bool IsPointerOverUi();

/// The object of the interactable button that the last press hit. Null after a press elsewhere.
SceneObject* Selected();

/// For the frame loop, right after the input is taken, also while the app is paused: presses,
/// selects, drags and clicks.
void ProcessPointer();

/// For the frame loop, after the after-updates: fits the canvases, scrolls, and arranges grids.
void Layout();

}  // namespace Ui
}  // namespace huevella
