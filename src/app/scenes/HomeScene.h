#pragma once

namespace huevella {

/// The scene where pictures are chosen.
void BuildHomeScene();

}  // namespace huevella
