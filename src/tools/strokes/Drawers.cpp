/*
 * Draws a growing mesh that follows the pointer on the plane z = 0, either as joined segments or
 * as separate discs. Both drawers need the base's OnStart to have made the mesh, and skip their
 * work while the material or mesh is missing. The line drawer collects segments in OnUpdate and
 * rebuilds the whole mesh from them in OnAfterUpdate; the disc drawer rebuilds only when it adds a
 * disc. Either mesh is shown for one frame at a time, so it is submitted again in each.
 */
#include "tools/strokes/Drawers.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "gameplay/painting/StrokeMesh.h"
#include "tools/strokes/MeshHelper.h"
#include "tools/support/FrameDrawing.h"
#include "tools/support/MeshServices.h"
#include "tools/support/Pointing.h"
#include "tools/support/VectorText.h"

namespace huevella::tools {
namespace {

constexpr Vec3 NORMAL_MARKER{0, 0.1f, 0};
constexpr Color NORMAL_COLOR{1, 0, 0, 1};

}  // namespace

// Without a material the mesh is not made either, so IsReady stays false until both are set.
void MeshDrawer::OnStart() {
    if (!material) return Log::Error("Material is not assigned!");
    material->SetInt("_Cull", 0);
    combinedMesh = std::make_shared<Mesh>();
}

bool MeshDrawer::IsReady() const {
    if (!material || !combinedMesh) Log::Error("Material or mesh is null!");
    return material && combinedMesh;
}

void LineMeshDrawer::OnUpdate() {
    if (!IsReady()) return;
    const Vec3 pointer = PointerOnPlane();
    // Starts the stroke at the pointer rather than at the origin; the first segment has no length
    // and draws a dot.
    if (std::exchange(isFirstClick, false)) previousMousePosition = pointer;
    // A still pointer would add a dot inside the last one's end cap, which is older and so never
    // smaller: it would change nothing on the screen, yet make every later frame longer.
    if (pointer == previousMousePosition && !tempDrawSegements.empty()) return;
    tempDrawSegements.emplace_back(previousMousePosition, pointer);
    previousMousePosition = pointer;
}

void LineMeshDrawer::OnAfterUpdate() {
    // Silent, because IsReady has already logged this in OnUpdate.
    if (!material || !combinedMesh) return;
    StrokeMesh stroke(MeshHelper::CheckedSegments(endCapSegments));
    for (DrawSegement& segment : tempDrawSegements) {
        stroke.AddLineToTempMesh(segment, lineWidth);
        // Advanced after the segment is added, and held at 1: 0.99 plus a frame of 0.02 seconds
        // gives 1.
        segment.t = std::min(1.0f, segment.t + Clock::DeltaSeconds());
    }
    stroke.CopyTo(*combinedMesh);
    combinedMesh->RecalculateNormals();
    DrawMeshThisFrame(combinedMesh, material);
}

void LineMeshDrawer::DebugDrawNormals(Markers& markers) const {
    if (!combinedMesh) return;
    for (const Vec3 vertex : combinedMesh->Vertices()) {
        markers.Segment(vertex, vertex + NORMAL_MARKER, NORMAL_COLOR);
    }
}

void CircularMeshDrawer::OnStart() {
    MeshDrawer::OnStart();
    // No disc appears until the pointer has moved away from where it was at the start.
    lastMousePosition = PointerOnPlane();
}

void CircularMeshDrawer::OnUpdate() {
    if (!IsReady()) return;
    const Vec3 pointer = PointerOnPlane();
    if (glm::distance(lastMousePosition, pointer) > distanceThreshold) {
        // A jump gets one disc at its end: a move of 1 with a threshold of 0.1 adds one, not ten.
        AddCircle(pointer);
        lastMousePosition = pointer;
        Log::Info("Circle added at {}", ToText(pointer));
        combinedMesh = MakeMesh(vertices, triangles, uvs);
    }
    DrawMeshThisFrame(combinedMesh, material);
}

void CircularMeshDrawer::AddCircle(Vec3 center) {
    // Comes before the lists are touched, so a bad segment count throws and leaves them as they
    // were.
    const std::vector<Vec2> rim = MeshHelper::UnitRim(segments);
    const int first = static_cast<int>(vertices.size());
    vertices.push_back(center);
    uvs.emplace_back(0.5f);
    for (int i = 1; const Vec2 outward : rim) {
        vertices.emplace_back(Vec2(center) + outward * radius, 0);
        uvs.push_back(MeshHelper::RimUv(outward));
        // The centre is `first` and the rim follows it. With 36 segments the last triangle is
        // first, first + 1, first + 36, which closes the disc.
        triangles.insert(triangles.end(), {first, first + 1 + i % segments, first + i});
        ++i;
    }
}

}  // namespace huevella::tools
