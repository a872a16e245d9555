#pragma once

#include "engine/io/Files.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace huevella::tools {

/// On the key E it writes the mesh of its own object to "ExportedMesh.obj" in the data folder.
class MeshExporter final : public Component {
public:
    /// Writes Wavefront OBJ text. When it throws, the file is as it was.
    static void ExportMeshToObj(const Mesh& tempMesh, const Path& path);

protected:
    void OnUpdate() override;
};

}  // namespace huevella::tools
