/*
 * Draws the editor's layer over the scene and fits the main camera to what the scene holds. Draw
 * wraps the painter in a MarkerPainter, which takes world positions and paints in screen pixels;
 * the wires, the collider outlines and the components' own markers all go through it, and the
 * caption goes straight to the painter. FrameAll is separate from drawing: it changes the camera
 * once, from the bounds that SceneBounds gathers.
 */
#include "tools/editor/SceneView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Screen.h"
#include "engine/shapes/Stroke.h"
#include "engine/text/TextLayout.h"
#include "tools/support/AllRunning.h"
#include "tools/support/EditorHooks.h"
#include "tools/support/Pointing.h"

namespace huevella::tools {
namespace {

constexpr float LINE_PIXELS = 2;
constexpr float FRAME_MARGIN = 1.2f;
constexpr float SMALLEST_VIEW = 0.5f;
constexpr float CAPTION_MARGIN_PIXELS = 16;
constexpr Color WIRE_COLOR = Color::Hex(0xdfe8ff).WithAlpha(0.7f);
constexpr Color COLLIDER_COLOR = Color::Hex(0x8cf08c);
constexpr TextStyle LABEL_STYLE{.size = 15, .outlineWidth = 1.5f, .outlineColor = BLACK};
constexpr TextStyle CAPTION_STYLE{
    .size = 22, .color = WHITE, .verticalAlign = TextVerticalAlign::Top};

// Turns markers given in world space into screen drawings. It only refers to the painter and the
// camera, so it must not outlive the Draw call that makes it.
class MarkerPainter final : public Markers {
public:
    MarkerPainter(Painter& painter, const Camera& camera) : painter(painter), camera(camera) {}

    void Dot(Vec3 position, float radius, Color color) override {
        const Vec2 center = camera.WorldToScreen(position);
        // The view is twice the orthographic size high, so this is the radius times the pixels per
        // unit. On a screen 1000 pixels high with a size of 5, a unit takes 100 pixels and a
        // radius of 0.28 becomes 28.
        const float pixels = radius * camera.PixelSize().y / (2 * camera.orthographicSize);
        painter.DrawTexture(*LoadSprite("ui/circle").texture, {center - pixels, center + pixels},
                            color);
    }

    void Segment(Vec3 from, Vec3 to, Color color) override {
        const PolylinePoint ends[] = {{{camera.WorldToScreen(from), 0}},
                                      {{camera.WorldToScreen(to), 0}}};
        // The ends are already in pixels, so the line keeps its thickness at any zoom.
        painter.DrawStroke({.points = ends, .thickness = LINE_PIXELS, .tint = color});
    }

    void Label(Vec3 position, std::string_view text, Color color) override {
        TextStyle style = LABEL_STYLE;
        style.color = color;
        painter.DrawText(LayOutText(text, style), camera.WorldToScreen(position));
    }

private:
    Painter& painter;
    const Camera& camera;
};

void DrawWires(Markers& markers, const MeshFilter& filter) {
    // The spheres that mark points would vanish under their own wires.
    if (!filter.mesh || filter.Object().Find<SphereCollider>()) return;
    const std::vector<int>& corners = filter.mesh->Triangles();
    const auto place = [&](std::size_t corner) {
        return filter.Object().ToWorld(filter.mesh->Vertices()[corners[corner]]);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Three corners in a row make a triangle, and its last corner leads back to its first:
        // corners 3, 4 and 5 give the edges 3-4, 4-5 and 5-3. An edge that two triangles share is
        // drawn twice.
        markers.Segment(place(i), place(i % 3 == 2 ? i - 2 : i + 1), WIRE_COLOR);
    }
}

void DrawOutline(Markers& markers, const PolygonCollider& collider) {
    for (const std::vector<Vec2>& path : collider.paths) {
        const auto place = [&](std::size_t i) {
            // The index wraps round to close the path: with four points, the last segment runs
            // from point 3 to point 0. An empty path never gets here, so nothing is divided by
            // zero.
            return collider.Object().ToWorld({path[i % path.size()], 0});
        };
        for (std::size_t i = 0; i < path.size(); ++i)
            markers.Segment(place(i), place(i + 1), COLLIDER_COLOR);
    }
}

std::optional<Rect> SceneBounds() {
    std::optional<Rect> bounds;
    const auto include = [&bounds](const Rect& box) {
        // The first box becomes the bounds, so the origin is not drawn in when everything lies
        // elsewhere. An empty scene leaves no bounds at all.
        if (!bounds) bounds = box;
        bounds->Include(box);
    };
    for (const Renderer* renderer : AllRunning<Renderer>()) include(renderer->Bounds());
    for (const PolygonCollider* collider : AllRunning<PolygonCollider>()) {
        for (const std::vector<Vec2>& path : collider->paths) {
            for (const Vec2 point : path) include(Rect::At(collider->Object().ToWorld({point, 0})));
        }
    }
    return bounds;
}

}  // namespace

void SceneView::FrameAll() {
    const std::optional<Rect> bounds = SceneBounds();
    if (!bounds) return;
    Camera& camera = MainCamera();
    // Only x and y move; the camera keeps its distance from the scene.
    camera.Object().SetPosition({bounds->Center(), camera.Object().Position().z});
    // The width is turned into the height of view it needs. Bounds 8 wide and 3 high at an aspect
    // of 2 need max(3, 4) = 4, which gives a size of 1.2 * 4 / 2 = 2.4. A single point would give
    // 0, hence the smallest view.
    const float height = std::max(bounds->Height(), bounds->Width() / camera.Aspect());
    camera.orthographicSize = std::max(SMALLEST_VIEW, FRAME_MARGIN * height / 2);
}

void SceneView::Draw(Painter& painter) {
    MarkerPainter markers(painter, MainCamera());
    if (showWires) {
        for (const MeshFilter* filter : AllRunning<MeshFilter>()) DrawWires(markers, *filter);
    }
    for (const PolygonCollider* collider : AllRunning<PolygonCollider>())
        DrawOutline(markers, *collider);
    if (showMarkers) {
        for (EditorHooks* hooks : AllRunning<EditorHooks>()) hooks->OnDrawMarkers(markers);
    }
    // The margin is taken off twice because the text starts one margin in and must end one margin
    // before the far edge: 1280 pixels leave 1248.
    painter.DrawText(LayOutText(caption, CAPTION_STYLE, Screen::Size() - 2 * CAPTION_MARGIN_PIXELS),
                     Vec2(CAPTION_MARGIN_PIXELS));
}

}  // namespace huevella::tools
