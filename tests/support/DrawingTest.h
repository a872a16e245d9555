#pragma once

#include <ostream>

#include "engine/core/Color.h"
#include "engine/image/Bitmap.h"
#include "support/EngineTest.h"

namespace huevella {

void PrintTo(const Pixel& pixel, std::ostream* stream);

/// Passes when each channel is within `tolerance` 255ths of the colour's.
testing::AssertionResult Shows(Pixel pixel, Color color, int tolerance = 2);

/// A test with an off-screen display.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() { config.display = Display::OffScreen; }

    /// Runs a frame with drawing, and gives the screen.
    Bitmap DrawScreen();
};

}  // namespace huevella
