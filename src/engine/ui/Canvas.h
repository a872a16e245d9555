#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

namespace huevella {

enum class CanvasMode {
    /// Over all that cameras draw. Its world units are screen pixels.
    Overlay,
    /// In the world, filling a camera's view, and sorted with all else that the camera draws.
    Camera,
};

/// The root of a tree of UI objects. It covers the screen, and is 1080 units wide on every screen.
/// Its `sortingLayer` and `sortingOrder` decide what lies on top, for the pointer too.
class Canvas final : public Drawable {
public:
    static constexpr float REFERENCE_WIDTH = 1080;

    /// A new overlay canvas at the root of the scene.
    static Canvas& Create(std::string name, int sortingOrder = 0);
    /// Makes `object` an overlay canvas, on the layer and the sorting layer named UI.
    static Canvas& AddTo(SceneObject& object, int sortingOrder = 0);

    /// Its rectangle, to build under.
    UiRect& Area() const { return UiRect::Of(Object()); }

    /// These take effect at once. While it has no camera it is drawn as an overlay in either mode.
    void SetMode(CanvasMode value);
    void SetCamera(Handle<Camera> value);
    /// How far in front of its camera it lies.
    void SetPlaneDistance(float value);
    bool IsOverlay() const override { return mode == CanvasMode::Overlay || !camera; }

    /// While the app is paused only such canvases take the pointer. For stand-ins of the system.
    bool takesPointerWhilePaused = false;

    /// Screen pixels for each canvas unit.
    float ScaleFactor() const;
    /// In canvas units.
    Vec2 Size() const;
    /// The screen pixels that it covers.
    Rect PixelRect() const;

    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;

    /// Lays it over the screen or its camera's view again. `Ui::Layout` does so in every frame.
    void Fit();

    /// Those that run, from the one drawn first to the one on top.
    static std::vector<Canvas*> InDrawingOrder();

    bool IsSeenBy(const Camera& viewer) const override { return &viewer == camera.Get(); }
    float DistanceFrom(const Camera&) const override { return planeDistance; }
    void Draw(Painter& painter) override;

private:
    CanvasMode mode = CanvasMode::Overlay;
    Handle<Camera> camera;
    float planeDistance = 5;
};

}  // namespace huevella
