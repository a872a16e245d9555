#pragma once

#include <functional>

#include "engine/ui/UiElement.h"

namespace huevella {

class Canvas;

/// Visits the running elements of a canvas from the bottom one to the top one, each with what it
/// takes over. A canvas further down the tree is one of its own, and is left out.
void WalkElements(const Canvas& canvas,
                  const std::function<void(UiElement&, const UiContext&)>& visit);

/// Lets the same elements arrange themselves, and those that they add in doing so.
void ArrangeElements(const Canvas& canvas);

}  // namespace huevella
