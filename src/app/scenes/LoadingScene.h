#pragma once

namespace huevella {

/// The first scene: the logo, a rainbow, and a pencil that draws the progress line.
void BuildLoadingScene();

}  // namespace huevella
