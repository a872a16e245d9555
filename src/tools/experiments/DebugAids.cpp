/*
 * Shows where things lie by putting named markers in the scene, and holds the small popup and
 * clipboard helpers. The Log methods of the snapper each work out two or more points from a
 * component on its object and pass them to CreatePoint, where failures to make a marker end.
 */
#include "tools/experiments/DebugAids.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/shapes/Polyline.h"
#include "engine/ui/UiRect.h"
#include "engine/window/Clipboard.h"
#include "gameplay/pens/PopupShopPen.h"
#include "gameplay/play/GameplayController.h"
#include "tools/support/Primitives.h"
#include "tools/support/Require.h"

namespace huevella::tools {
namespace {

// Kind needs a Bounds() that gives a flat rectangle; the markers get a Z of 0. For a Polyline on
// an object called Leaf they are named "Polyline Leaf min" and "Polyline Leaf max".
template <class Kind>
void MarkBounds(const SceneObject& object, std::string_view kind) {
    const Rect bounds = Require(object.Find<Kind>(), fmt::format("The {}", kind)).Bounds();
    DebugObjectUtility::CreatePoint({bounds.min, 0}, fmt::format("{} {} min", kind, object.name));
    DebugObjectUtility::CreatePoint({bounds.max, 0}, fmt::format("{} {} max", kind, object.name));
}

}  // namespace

void DebugObjectSnapper::LogSpriteRendererInfo() const {
    MarkBounds<SpriteRenderer>(Object(), "SpriteRenderer");
}

void DebugObjectSnapper::LogMeshRenderInfo() const {
    MarkBounds<MeshRenderer>(Object(), "MeshRenderer");
}

void DebugObjectSnapper::LogPolylineInfo() const {
    MarkBounds<Polyline>(Object(), "Polyline");
}

void DebugObjectSnapper::LogRectTransform() const {
    const auto corners = Require(Object().Find<UiRect>(), "The UiRect").WorldCorners();
    const Camera& camera = *Require(GameplayController::Instance, "The play loop").mainCamera;
    // Corners 0 and 2 are diagonal to each other, so two markers are enough to show the frame.
    DebugObjectUtility::CreatePoint(camera.ScreenToWorld(corners[0]), "FRAME_MIN");
    DebugObjectUtility::CreatePoint(camera.ScreenToWorld(corners[2]), "FRAME_MAX");
    DebugObjectUtility::CreatePoint(Object().Position(), "FRAME_POSITION");
}

void DebugObjectUtility::CreatePoint(Vec3 position, std::string name) {
    try {
        CreateMarker(position, std::move(name));
    } catch (const std::exception& failure) {
        // Going no further lets the caller try its next marker after one has failed.
        Log::Error("Failed to create point: {}", failure.what());
    }
}

void TestPopup::Test() {
    PopupShopPen::Setup().Show();
}

std::string Clipboard::GetSomeString() {
    return "#tilebyhue #tiletint";
}

void Clipboard::CopyToClipboard() {
    // The full name is needed: within tools, Clipboard alone means the namespace of these helpers,
    // which has no SetText.
    huevella::Clipboard::SetText(GetSomeString());
}

}  // namespace huevella::tools
