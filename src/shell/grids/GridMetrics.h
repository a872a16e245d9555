#pragma once

namespace huevella {

/// Three on a tablet, two on a phone.
int PicturesPerRow();

/// The width of Home's canvas in its own units, rounded down.
float HomeRowWidth();

}  // namespace huevella
