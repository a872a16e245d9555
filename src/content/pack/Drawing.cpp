/*
 * Measures a drawing's curves and moves them from SVG coordinates into the world's picture box.
 * FitToWorld measures shapes and decor together, then gives both the same shift and scale so that
 * they stay aligned.
 */
#include "content/pack/Drawing.h"

#include "content/pack/Refusal.h"
#include "gameplay/level/PictureMetrics.h"

namespace huevella {

Rect BoundsOf(std::span<const Shape> shapes) {
    constexpr int STEPS_PER_SEGMENT = 32;
    std::optional<Rect> box;
    for (const Shape& shape : shapes) {
        for (const Curve& curve : shape.subpaths) {
            const int steps = curve.SegmentCount() * STEPS_PER_SEGMENT;
            // Starts on the curve itself, since an empty box would pull in the origin.
            if (!box) box = Rect::At(curve.At(0));
            for (int step = 0; step <= steps; ++step) box->Include(curve.At(float(step) / steps));
        }
    }
    return box.value_or(Rect());
}

void Drawing::FitToWorld() {
    Rect box = BoundsOf(shapes);
    if (!decor.empty()) box.Include(BoundsOf(decor));
    const float side = std::max(box.Width(), box.Height());
    // The longer side fills the box, less half a line's thickness at each end for strokes along
    // the edge.
    const float scale = (PictureMetrics::BOX_SIZE - PictureMetrics::LINE_THICKNESS) / side;
    // A side of 0 makes the scale infinite, which this catches.
    if (!std::isnormal(scale)) throw Refusal("the drawing has no size");

    const Vec2 flip(scale, -scale);
    for (auto* layer : {&shapes, &decor}) {
        for (Shape& shape : *layer) {
            shape.style.strokeWidth *= scale;
            for (Curve& curve : shape.subpaths) {
                for (auto& [position, handleIn, handleOut] : curve.points) {
                    position = (position - box.Center()) * flip;
                    // Handles are offsets from their point, so they are scaled but not shifted.
                    handleIn *= flip;
                    handleOut *= flip;
                }
            }
        }
    }
}

}  // namespace huevella
