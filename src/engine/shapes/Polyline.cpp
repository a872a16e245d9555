/*
 * Draws a polyline by passing its fields on as a stroke.
 */
#include "engine/shapes/Polyline.h"

#include "engine/render/Painter.h"

namespace huevella {

void Polyline::Draw(Painter& painter) {
    painter.DrawStroke(AsStroke());
}

}  // namespace huevella
