#pragma once

#include <string>

#include "app/theme/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"

namespace huevella {

struct Sprite;

/// The sprites that stretch to any size and keep their corners.
enum class Shape {
    // White, for tinting.
    Rounded,
    RoundedSmall,
    Pill,  ///< Round at the ends up to a height of 64.
    Outline,
    // In their own colours.
    Card,
    DialogPanel,
    Bar,           ///< White with round shoulders, for the foot of a screen.
    Tab,           ///< In the primary colour, under a white text.
    PictureFrame,  ///< Hollow. Its moulding is `FRAME_MOULDING` wide.
};

constexpr float FRAME_MOULDING = 62;

Sprite SpriteOf(Shape shape);

/// A new overlay canvas. The paper behind it is the camera's background, `Theme::PAPER`.
Canvas& ScreenCanvas(std::string name, int sortingOrder = 0);

/// A child that covers the part of the canvas that no notch or system bar hides.
UiRect& SafeArea(Canvas& canvas);

/// Scatters a few faint doodles along the edges of `parent`. Call it before adding anything else.
UiRect& PaperDoodles(UiRect& parent);

// Each of these fills its parent until it is placed.

/// A shape in one colour.
UiRect& Panel(UiRect& parent, std::string name, Color color, Shape shape = Shape::Rounded);

/// A white card with a warm edge below.
UiRect& Card(UiRect& parent, std::string name);

/// A plain colour that stops the pointer.
UiRect& Backdrop(UiRect& parent, Color color = Theme::SCRIM);

/// A banner with folded ends across the top edge of `parent`. The text returned is its child.
UiText& Ribbon(UiRect& parent, std::string title);

}  // namespace huevella
