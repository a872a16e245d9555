#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Ui.h"

namespace huevella {

class Canvas;
class ScrollView;

/// One finger on the UI, from its press on. It turns out to be a click, a drag or nothing.
/// Destroying it lets go of what it holds.
class Gesture {
public:
    Gesture(const UiHit& hit, Vec2 pixel);
    Gesture(const Gesture&) = delete;
    ~Gesture();

    void Move(Vec2 pixel);
    void Lift(Vec2 pixel);

private:
    void BeginDrag(Vec2 pixel);
    void DropButton();

    Vec2 pressedAt;
    Handle<Canvas> canvas;
    /// Empty once the gesture can't be a click any more.
    Handle<Button> button;
    /// Those around what was pressed, the innermost first, until one of them has the drag.
    std::vector<Handle<ScrollView>> scrollViews;
    Handle<ScrollView> dragged;
};

}  // namespace huevella
