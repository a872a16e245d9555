/*
 * Lays a canvas over the screen or a camera's view, converts between pixels and world, and draws
 * its tree. Fit derives position, rotation and scale from mode, camera and screen, and the setters
 * call it at once. Both conversions go through the object's transform, so they are right only if
 * Fit has run since the last change. Draw takes tint, clip and nudge from the context that
 * WalkElements hands over.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/UiWalk.h"

namespace huevella {

Canvas& Canvas::Create(std::string name, int sortingOrder) {
    return AddTo(SceneObject::Create(std::move(name)), sortingOrder);
}

Canvas& Canvas::AddTo(SceneObject& object, int sortingOrder) {
    object.layer = Layer::UI;
    auto& canvas = object.Add<Canvas>();
    canvas.sortingLayer = SortingLayer::UI;
    canvas.sortingOrder = sortingOrder;
    canvas.Fit();
    return canvas;
}

void Canvas::SetMode(CanvasMode value) {
    mode = value;
    Fit();
}

void Canvas::SetCamera(Handle<Camera> value) {
    camera = std::move(value);
    Fit();
}

void Canvas::SetPlaneDistance(float value) {
    planeDistance = value;
    Fit();
}

float Canvas::ScaleFactor() const {
    return Screen::Width() / REFERENCE_WIDTH;
}

Vec2 Canvas::Size() const {
    // A screen of 1440 by 2960 pixels gives 1080 by 2220.
    return {REFERENCE_WIDTH, Screen::Height() * REFERENCE_WIDTH / Screen::Width()};
}

Rect Canvas::PixelRect() const {
    return {{0, 0}, Screen::Size()};
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    return Object().ToWorld({(pixel - PixelRect().Center()) / ScaleFactor(), 0});
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return Vec2(Object().ToLocal(point)) * ScaleFactor() + PixelRect().Center();
}

void Canvas::Fit() {
    Vec3 position(PixelRect().Center(), 0);
    Quat rotation(1, 0, 0, 0);
    Vec3 scale(ScaleFactor());
    if (!IsOverlay()) {
        rotation = camera->Object().Rotation();
        position = camera->Object().Position() + rotation * Vec3(0, 0, planeDistance);
        // An orthographic camera shows twice its size in height: with size 5 and a canvas 1920
        // high, the scale is 10 / 1920.
        scale = Vec3(2 * camera->orthographicSize / Size().y);
    }

    // Each change has the whole tree placed anew, and most frames bring none.
    SceneObject& root = Object();
    // The scale above is meant for the world, but is set as a local one.
    if (root.Parent()) scale /= root.Parent()->WorldScale();
    Area().SetAnchors({0, 0}, {0, 0}).SetSizeDelta(Size());
    if (root.LocalScale() != scale) root.SetLocalScale(scale);
    if (root.Rotation() != rotation) root.SetRotation(rotation);
    if (root.Position() != position) root.SetPosition(position);
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
    std::vector<Canvas*> canvases;
    for (Drawable* drawable : All()) {
        auto* canvas = dynamic_cast<Canvas*>(drawable);
        if (canvas && canvas->IsRunning()) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        const bool overlay = canvas->IsOverlay();
        // False sorts before true, so overlays come last and on top. An overlay may have no
        // camera, so it is not asked for one. The negated distance puts farther canvases first,
        // and the serial settles ties.
        return std::tuple(overlay, overlay ? 0 : canvas->camera->Serial(), canvas->sortingLayer,
                          canvas->sortingOrder, overlay ? 0 : -canvas->planeDistance,
                          canvas->Serial());
    });
    return canvases;
}

void Canvas::Draw(Painter& painter) {
    std::optional<Rect> clip;
    WalkElements(*this, [&](const UiElement& element, const UiContext& context) {
        if (context.tint.a <= 0) return;
        // Sets the clip only where it differs from the previous element's.
        if (context.clip != clip) painter.SetClip(clip = context.clip);
        const Mat4& place = element.Object().LocalToWorld();
        // The nudge stands on the left, so it works in world space, after the element's own
        // transform.
        painter.SetTransform(context.nudge ? *context.nudge * place : place);
        element.Draw(painter, context.tint);
    });
}

}  // namespace huevella
