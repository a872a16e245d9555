/*
 * Describes the mesh builders in layers, so that shared fields are listed once. Builder adds what
 * all of them have, LineBuilder adds the fields of a line on top, and BuilderTypes adds what is
 * particular to one type.
 */
#include "tools/builders/LineMeshBuilder.h"
#include "tools/builders/RoundLineMeshBuilder.h"
#include "tools/builders/SegmentMeshBuilder.h"
#include "tools/editor/ComponentType.h"

namespace huevella::tools {
namespace {

// T must have each member named here, or the template fails to compile for it. The setup function
// drops the result of Filter(), so the call is there for its effect on the builder.
template <class T>
Describe<T> Builder(std::string name) {
    return Describe<T>(std::move(name), [](T& builder) { builder.Filter(); })
        .With("drawDebugVertices", &T::drawDebugVertices)
        .With("drawDebugLabels", &T::drawDebugLabels)
        .With("printDebugInfo", &T::printDebugInfo)
        .With("debugSphereRadius", &T::debugSphereRadius)
        .With("meshType", &T::meshType)
        .Does("Update Mesh", &T::UpdateMeshTest);
}

template <class T>
Describe<T> LineBuilder(std::string name) {
    return Builder<T>(std::move(name))
        .With("points", &T::points)
        .With("loop", &T::loop)
        .With("width", &T::width);
}

}  // namespace

// RoundLineMeshBuilder, for example, ends up with nine fields: five from Builder, three from
// LineBuilder and its own trianglesPerRevolution.
std::vector<ComponentType> BuilderTypes() {
    return {
        Builder<MeshBuilder>("MeshBuilder"),
        LineBuilder<LineMeshBuilder>("LineMeshBuilder"),
        Builder<SegmentMeshBuilder>("SegmentMeshBuilder")
            .With("point0", &SegmentMeshBuilder::point0)
            .With("point1", &SegmentMeshBuilder::point1)
            .With("width", &SegmentMeshBuilder::width)
            .With("trianglesPerRevolution", &SegmentMeshBuilder::trianglesPerRevolution),
        Builder<MeshDataMeshBuilder>("MeshDataMeshBuilder"),
        LineBuilder<RoundLineMeshBuilder>("RoundLineMeshBuilder")
            .With("trianglesPerRevolution", &RoundLineMeshBuilder::trianglesPerRevolution),
    };
}

}  // namespace huevella::tools
