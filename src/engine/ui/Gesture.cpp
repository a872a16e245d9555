/*
 * Decides whether a finger clicks a button or drags a scroll view. The constructor collects the
 * candidates. Move starts a drag once the finger leaves the slop, which drops the button; until
 * then the button is pressed only while the finger is over it. Lift raises the click.
 */
#include "engine/ui/Gesture.h"

#include <algorithm>

#include "engine/runtime/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"

namespace huevella {
namespace {

/// How far a finger may wander and still be tapping.
constexpr float TAP_SLOP_INCHES = 0.06f;

}  // namespace

Gesture::Gesture(const UiHit& hit, Vec2 pixel)
    : pressedAt(pixel), canvas(hit.object->FindAbove<Canvas>()) {
    bool stoppedARun = false;
    for (const SceneObject* object = hit.object; object; object = object->Parent()) {
        auto* view = object->Find<ScrollView>();
        if (!view || !view->IsRunning()) continue;
        scrollViews.emplace_back(view);
        // Catches every running view, even after one has returned true; any true answer rules out
        // a click.
        stoppedARun |= view->Catch();
    }
    if (hit.button && hit.button->IsInteractable() && !stoppedARun) {
        button = hit.button;
        button->SetPressed(true);
    }
}

Gesture::~Gesture() {
    DropButton();
    if (dragged) dragged->EndDrag();
}

void Gesture::Move(Vec2 pixel) {
    if (!canvas) return;
    // At 300 dpi the slop is 18 pixels.
    if (!scrollViews.empty() && glm::distance(pixel, pressedAt) > TAP_SLOP_INCHES * Screen::Dpi()) {
        BeginDrag(pixel);
    }
    if (dragged) dragged->Drag(canvas->ScreenToWorld(pixel));
    if (button) button->SetPressed(Ui::HitTest(pixel).button == button.Get());
}

void Gesture::Lift(Vec2 pixel) {
    // A finger that is lifted where it last was has not slowed down, so it must not brake a fling.
    if (!dragged) Move(pixel);
    if (button && button->IsPressed()) button->onClick.Raise();
}

void Gesture::BeginDrag(Vec2 pixel) {
    const Vec2 way = glm::abs(pixel - pressedAt);
    const Axis axis = way.x > way.y ? Axis::Horizontal : Axis::Vertical;
    std::erase_if(scrollViews, [](const auto& view) { return !view || !view->IsRunning(); });
    if (scrollViews.empty()) return;

    // The innermost view along the finger's main axis wins, or else the innermost of all.
    const auto along = std::ranges::find(
        scrollViews, axis, [](const Handle<ScrollView>& view) { return view->ScrollAxis(); });
    dragged = along != scrollViews.end() ? *along : scrollViews.front();
    // Makes the choice final, since Move begins a drag only while this list has entries.
    scrollViews.clear();
    DropButton();
    // Starts at the press, so the way already covered counts once Move calls Drag.
    dragged->BeginDrag(canvas->ScreenToWorld(pressedAt));
}

void Gesture::DropButton() {
    if (button) button->SetPressed(false);
    button = nullptr;
}

}  // namespace huevella
