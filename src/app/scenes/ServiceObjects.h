#pragma once

namespace huevella {

/// Creates the objects that bring ads and analytics up and keep them running from scene to scene.
/// The start-up scene calls it first, ahead of everything that uses them.
void CreateServiceObjects();

}  // namespace huevella
