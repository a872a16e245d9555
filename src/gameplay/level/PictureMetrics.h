#pragma once

/// What the picture packer and the gameplay scene must agree on. Lengths are in world units.
namespace huevella::PictureMetrics {

/// Every picture is fitted into a square with this side, centred on the origin.
constexpr float BOX_SIZE = 12;

/// The thickness of an outline whose `lineWidth` is 1, and of the round ends of every outline.
constexpr float LINE_THICKNESS = 0.2f;
/// The brush's diameter at a `brushSizeMultiplier` of 1.
constexpr float BRUSH_WIDTH = 0.1f;
/// The radius of the pen tip's collider. The packer refuses areas that it could not get about in.
constexpr float PEN_TIP_RADIUS = 0.1f;

/// The spacing of the points on which coverage is measured.
constexpr float SAMPLE_SPACING = 0.1f;
/// The share of them that may stay unpainted at an `areaPointMultiplier` of 1.
constexpr float UNPAINTED_SHARE = 0.2f;

// Sorting orders, back to front. An area's order is also its stencil value, so none is 0. Guide
// dots, the pen and effects belong above the outlines.
constexpr int FIRST_AREA_ORDER = 1;
constexpr int LAST_AREA_ORDER = 99;
constexpr int DECOR_ORDER = 100;
constexpr int OUTLINE_ORDER = 110;

}  // namespace huevella::PictureMetrics
