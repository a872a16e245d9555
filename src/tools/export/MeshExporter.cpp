/*
 * Writes a mesh as Wavefront OBJ text. The text is built whole in memory, first the records for
 * positions, normals and UVs, then the faces that refer to them by number, and only then goes to
 * the file in one call. Pressing the key runs this for the component's own object.
 */
#include "tools/export/MeshExporter.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/runtime/Application.h"
#include "tools/support/MeshServices.h"
#include "tools/support/VectorText.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

// The number of values in a record follows from the vector type: three for a position, two for a
// UV.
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
    // A corner names a UV and a normal only when the file holds them; all three share its index.
    const bool hasUvs = !tempMesh.Uvs().empty();
    const bool hasNormals = !tempMesh.Normals().empty();
    const std::string_view corner =
        hasNormals ? (hasUvs ? " {0}/{0}/{0}" : " {0}//{0}") : (hasUvs ? " {0}/{0}" : " {0}");
    const std::vector<int>& corners = tempMesh.Triangles();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        if (i % 3 == 0) text += 'f';
        // OBJ counts from 1 and the mesh from 0. With normals and UVs, the triangle 0, 1, 2
        // becomes "f 1/1/1 2/2/2 3/3/3". The pattern is picked while running, so it has to be
        // wrapped in `fmt::runtime`.
        text += fmt::format(fmt::runtime(corner), corners[i] + 1);
        if (i % 3 == 2) text += '\n';
    }
    WriteOrThrow(path, AsBytes(text));
    Log::Info("Mesh exported to {}", path.string());
}

void MeshExporter::OnUpdate() {
    if (!Input::WasKeyPressed(Key::E)) return;
    ExportMeshToObj(MeshOn(Object()), Application::DataFolder() / "ExportedMesh.obj");
}

}  // namespace huevella::tools
