/*
 * Builds a fixed mesh once, at the start, from circles in the plane z = 0. OnStart calls the
 * derived class's Build, which fills vertices, triangles and UVs through AddRim and hands them
 * over for the mesh filter. The index arithmetic in both builders relies on a rim taking Sides() +
 * 1 vertices.
 */
#include "tools/strokes/FixedShapes.h"

#include "engine/core/Log.h"
#include "tools/builders/MeshBuilderExtensions.h"
#include "tools/strokes/MeshHelper.h"
#include "tools/support/MeshServices.h"

namespace huevella::tools {

using namespace MeshBuilderExtensions;

void CircleShapeBuilder::OnStart() {
    if (!meshFilter) return Log::Error("The mesh filter is not assigned.");
    auto [vertices, triangles, uvs] = Build();
    meshFilter->mesh = MakeMesh(std::move(vertices), std::move(triangles), std::move(uvs));
}

void CircleShapeBuilder::AddRim(Lists& lists, Vec2 center) const {
    const std::vector<Vec2> rim = MeshHelper::UnitRim(Sides());
    // Runs one step past the rim, so 36 sides give 37 vertices, the last equal to the first in
    // position and UV.
    for (std::size_t i = 0; i <= rim.size(); ++i) {
        const Vec2 outward = rim[i % rim.size()];
        lists.vertices.emplace_back(center + outward * radius, 0);
        lists.uvs.push_back(MeshHelper::RimUv(outward));
    }
}

CircleShapeBuilder::Lists CombinedCircularMeshBuilder::Build() const {
    Lists lists;
    for (const Vec2 position : positions) {
        const int first = static_cast<int>(lists.vertices.size());
        AddRim(lists, position);
        // A fan from the rim's own first vertex, so no centre is needed: with 4 sides, 0 1 2 and 0
        // 2 3 fill the square.
        for (int i = 1; i <= Sides(); ++i) {
            Add3(lists.triangles, first, first + i, first + i % Sides() + 1);
        }
    }
    return lists;
}

CircleShapeBuilder::Lists LineWithCapsMeshBuilder::Build() const {
    Lists lists;
    AddRim(lists, startPoint);
    AddRim(lists, endPoint);
    Add2(lists.vertices, Vec3(startPoint, 0), Vec3(endPoint, 0));
    Add2(lists.uvs, Vec2(0), Vec2(0));

    // With 36 sides the start rim is 0 to 36, the end rim 37 to 73, and the centres are 74 and 75.
    // The centres must therefore be added after both rims.
    const int endRim = Sides() + 1;
    const int startCenter = 2 * endRim;
    std::vector<int> startDisc, endDisc;
    for (int i = 0; i < Sides(); ++i) {
        const int next = (i + 1) % Sides();
        Add3(lists.triangles, i, next, endRim + next);
        Add3(lists.triangles, i, endRim + next, endRim + i);
        Add3(startDisc, startCenter, i, next);
        Add3(endDisc, startCenter + 1, endRim + i, endRim + next);
    }
    AddAll(AddAll(lists.triangles, startDisc), endDisc);
    return lists;
}

}  // namespace huevella::tools
