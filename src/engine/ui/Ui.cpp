/*
 * Routes the pointer to the UI and lays out all canvases. A press is hit-tested once, and its
 * result starts a gesture that receives the moves and the lift until the pointer is released or
 * cancelled. Hit tests go through the canvases from the last drawn to the first, and the first one
 * with a hit wins. `gesture` and `selected` are shared by the whole program and replaced at each
 * press.
 */
#include "engine/ui/Ui.h"

#include <ranges>

#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gesture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiWalk.h"

namespace huevella::Ui {
namespace {

std::optional<Gesture> gesture;
Handle<SceneObject> selected;

bool Covers(const UiElement& element, const UiContext& context, Vec3 point) {
    if (!context.takesPointer || (context.clip && !context.clip->Contains(point))) return false;
    const std::optional<Rect> box = element.HitBox();
    if (!box) return false;

    const Vec3 scale = element.Object().WorldScale();
    // A scale of 0 has no inverse, so the point could not be brought into local space.
    return scale.x != 0 && scale.y != 0 && box->Contains(element.Object().ToLocal(point));
}

SceneObject* TopmostAt(const Canvas& canvas, Vec2 pixel) {
    const Vec3 point = canvas.ScreenToWorld(pixel);
    SceneObject* topmost = nullptr;
    WalkElements(canvas, [&](const UiElement& element, const UiContext& context) {
        // The walk goes in drawing order, so the last element that covers the point is on top.
        if (Covers(element, context, point)) topmost = &element.Object();
    });
    return topmost;
}

Button* ButtonAbove(const SceneObject& object) {
    Button* found = object.FindAbove<Button>();
    // Only the nearest button counts: when it is not running, none further up is tried.
    return found && found->IsRunning() ? found : nullptr;
}

void Press(Vec2 pixel) {
    const UiHit hit = HitTest(pixel);
    selected = hit.button && hit.button->IsInteractable() ? &hit.button->Object() : nullptr;
    gesture.reset();
    // Without a hit there is no gesture, and the moves that follow are ignored here.
    if (hit) gesture.emplace(hit, pixel);
}

}  // namespace

UiHit HitTest(Vec2 pixel) {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        if (Application::IsPaused() && !canvas->takesPointerWhilePaused) continue;
        if (SceneObject* object = TopmostAt(*canvas, pixel)) {
            return {object, ButtonAbove(*object)};
        }
    }
    return {};
}

bool IsPointerOverUi() {
    return bool(HitTest(Input::PointerPosition()));
}

SceneObject* Selected() {
    return selected && selected->IsActiveInScene() ? selected.Get() : nullptr;
}

void ProcessPointer() {
    const Vec2 pixel = Input::PointerPosition();
    if (Input::WasPointerPressed()) {
        Press(pixel);
    } else if (gesture && Input::IsPointerHeld()) {
        gesture->Move(pixel);
    } else if (gesture) {
        // A cancelled pointer ends the gesture without a lift.
        if (!Input::WasPointerCancelled()) gesture->Lift(pixel);
        gesture.reset();
    }
}

void Layout() {
    for (Canvas* canvas : Canvas::InDrawingOrder()) {
        canvas->Fit();
        ArrangeElements(*canvas);
    }
}

}  // namespace huevella::Ui
