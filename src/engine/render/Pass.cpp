/*
 * Picks the drawables of one pass, sorts them and lets each draw through a shared Painter. A
 * camera's pass and the overlays differ in the filter, the distance and the projection, then both
 * go through DrawInOrder. The batcher is only filled here; its owner has to flush it.
 */
#include "engine/render/Pass.h"

#include <algorithm>
#include <tuple>

#include "engine/core/Guard.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Immediate.h"
#include "engine/render/Painter.h"
#include "engine/render/device/Batcher.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

struct Seen {
    Drawable* drawable;
    float distance;

    // Within a layer and order the farther one comes first: -5 sorts before -3. The serial settles
    // ties, so that equal ones don't swap places between frames.
    auto Rank() const {
        return std::tuple(drawable->sortingLayer, drawable->sortingOrder, -distance,
                          drawable->Serial());
    }
};

void DrawInOrder(std::vector<Seen> all, Batcher& batcher, const Mat4& worldToClip) {
    std::ranges::sort(all, {}, &Seen::Rank);
    Painter painter(batcher, worldToClip);
    for (const Seen& seen : all) {
        painter.SetTransform(seen.drawable->Object().LocalToWorld());
        Guarded([&] { seen.drawable->Draw(painter); });
        // A clip that one drawable leaves behind must not cut the next.
        painter.SetClip(std::nullopt);
    }
}

}  // namespace

void DrawView(const Camera& camera, Batcher& batcher) {
    // Clearing also drops what earlier cameras added to this batcher. Without a background, this
    // view goes on top of theirs.
    if (camera.background) batcher.Clear(*camera.background);
    std::vector<Seen> seen;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable->IsRunning() && !drawable->IsOverlay() && drawable->IsSeenBy(camera)) {
            seen.push_back({drawable, drawable->DistanceFrom(camera)});
        }
    }
    DrawInOrder(std::move(seen), batcher, camera.Projection() * camera.WorldToCamera());
}

void DrawOverlays(Batcher& batcher) {
    std::vector<Seen> seen;
    for (Drawable* drawable : Drawable::All()) {
        if (drawable->IsRunning() && drawable->IsOverlay()) seen.push_back({drawable, 0});
    }
    DrawInOrder(std::move(seen), batcher, Immediate::Orthographic(batcher.TargetBox()));
}

}  // namespace huevella
