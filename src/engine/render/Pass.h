#pragma once

namespace huevella {

class Batcher;
class Camera;

/// Clears to the camera's background and adds what it sees, in drawing order.
void DrawView(const Camera& camera, Batcher& batcher);

/// Adds the overlays, in drawing order.
void DrawOverlays(Batcher& batcher);

}  // namespace huevella
