#include "tools/export/MeshExporter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "tools/support/MeshServices.h"
#include "tools/support/VectorText.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

template <class Vector>
void AddRecords(std::string& text, std::string_view kind, const std::vector<Vector>& vectors) {
    for (const Vector& vector : vectors) {
        text += kind;
        for (int axis = 0; axis < Vector::length(); ++axis) text += ' ' + ToText(vector[axis]);
        text += '\n';
    }
}

}  // namespace

void MeshExporter::ExportMeshToObj(const Mesh& tempMesh, const Path& path) {
    std::string text = "# Huevella mesh\n";
    AddRecords(text, "v", tempMesh.Vertices());
    AddRecords(text, "vn", tempMesh.Normals());
    AddRecords(text, "vt", tempMesh.Uvs());
    const std::vector<int>& corners = tempMesh.Triangles();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        text += fmt::format("f {0}/{0}/{0} {1}/{1}/{1} {2}/{2}/{2}\n", corners[i] + 1,
                            corners[i + 1] + 1, corners[i + 2] + 1);
    }
    WriteOrThrow(path, AsBytes(text));
    Log::Info("Mesh exported to {}", path.string());
}

void MeshExporter::OnUpdate() {
    if (!Input::WasKeyPressed(Key::E)) return;
    ExportMeshToObj(MeshOn(Object()), Application::DataFolder() / "ExportedMesh.obj");
}

}  // namespace huevella::tools
