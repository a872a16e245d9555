/*
 * Draws frames to the off-screen display and compares pixels with colours, printing a pixel as hex
 * when they differ.
 */
#include "support/DrawingTest.h"

#include <fmt/format.h>

#include "engine/render/Rendering.h"

namespace huevella {

void PrintTo(const Pixel& pixel, std::ostream* stream) {
    *stream << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

testing::AssertionResult Shows(Pixel pixel, Color color, int tolerance) {
    // A channel of 0.25 becomes 63.75 and rounds to 64, so a tolerance of 2 accepts 62 to 66.
    const Vec4 expected = glm::round(Vec4(color.r, color.g, color.b, color.a) * 255.0f);
    const Vec4 error = glm::abs(Vec4(pixel.r, pixel.g, pixel.b, pixel.a) - expected);
    if (glm::all(glm::lessThanEqual(error, Vec4(tolerance)))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << testing::PrintToString(pixel);
}

Bitmap DrawingTest::DrawScreen() {
    engine->RunFrame(FRAME_SECONDS, true);
    return Rendering::ReadScreen();
}

}  // namespace huevella
