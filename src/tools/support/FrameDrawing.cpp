#include "tools/support/FrameDrawing.h"

#include "tools/support/MeshServices.h"

namespace huevella::tools {

void DrawMeshThisFrame(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                       Vec3 position) {
    SceneObject& object = SceneObject::Create("One-frame mesh");
    object.SetPosition(position);
    ShowMesh(object, std::move(mesh), std::move(material));
    // Destruction waits for the end of the frame, which comes after the drawing.
    object.Destroy();
}

}  // namespace huevella::tools
