#pragma once

namespace huevella {

/// Creates what serves every scene and outlives them all: sound, the loading overlay, the bundle
/// loader, the pens, saving and the links to the outside. The start-up scene calls it.
void CreateLongLivedObjects();

/// The sound manager alone, for a scene that needs none of the others.
void CreateSound();

}  // namespace huevella
