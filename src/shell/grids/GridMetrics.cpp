/*
 * Works out how many pictures share a row and how wide that row is.
 */
#include "shell/grids/GridMetrics.h"

#include "engine/runtime/DeviceUtil.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/Canvas.h"
#include "shell/home/HomeUIController.h"

namespace huevella {

int PicturesPerRow() {
    return DeviceUtil::IsTablet() ? 3 : 2;
}

float HomeRowWidth() {
    const Canvas& canvas = *HomeUIController::Instance->mainCanvas;
    // Covering 1000 of 1250 screen pixels with 900.5 units gives 720.4, so 720.
    return std::floor(canvas.PixelRect().Width() / Screen::Size().x * canvas.Size().x);
}

}  // namespace huevella
