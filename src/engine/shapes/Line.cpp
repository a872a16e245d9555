/*
 * Treats a line as a stroke with two points, so its bounds and its drawing both come from the
 * stroke code.
 */
#include "engine/shapes/Line.h"

#include "engine/render/Painter.h"

namespace huevella {

Rect Line::LocalBounds() const {
    const PolylinePoint ends[] = {{start}, {end}};
    return Stroke{ends, thickness}.Bounds();
}

void Line::Draw(Painter& painter) {
    const PolylinePoint ends[] = {{start}, {end}};
    painter.DrawStroke({.points = ends, .thickness = thickness, .tint = color, .caps = caps});
}

}  // namespace huevella
