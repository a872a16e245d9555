#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace huevella::tools {

/// Shows a mesh in this frame only, on the default layer.
void DrawMeshThisFrame(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vec3 position = {});

}  // namespace huevella::tools
