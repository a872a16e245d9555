/*
 * Describes the prototypes for strokes, painting on surfaces and subtracting polygons. They have
 * fields but no commands, so nothing can be run on them by label: their behaviour shows when a
 * scene runs, as when a try-out feeds pointer moves to LineMeshDrawer. The two shapes that share
 * circle settings start from CircleShape and add their own points.
 */
#include "tools/editor/ComponentType.h"
#include "tools/polygons/Subtractors.h"
#include "tools/strokes/Drawers.h"
#include "tools/strokes/FixedShapes.h"
#include "tools/strokes/SurfacePainters.h"

namespace huevella::tools {
namespace {

// T needs meshFilter, radius and segments under exactly these names, or it does not compile.
// Returning the Describe<T> and not a finished ComponentType lets the caller go on chaining With
// for members of T.
template <class T>
Describe<T> CircleShape(std::string name) {
    return Describe<T>(std::move(name))
        .With("meshFilter", &T::meshFilter)
        .With("radius", &T::radius)
        .With("segments", &T::segments);
}

}  // namespace

// LineWithCapsMeshBuilder thus has five fields, three of them from CircleShape. CircularMeshDrawer
// also has a radius and segments, but it is described in full because no meshFilter is offered for
// it. Each string repeats its member's name, so renaming a member means deciding whether files
// that set the field by name should change too.
std::vector<ComponentType> PrototypeTypes() {
    return {
        Describe<LineMeshDrawer>("LineMeshDrawer")
            .With("lineWidth", &LineMeshDrawer::lineWidth)
            .With("endCapSegments", &LineMeshDrawer::endCapSegments)
            .With("material", &LineMeshDrawer::material),
        Describe<CircularMeshDrawer>("CircularMeshDrawer")
            .With("radius", &CircularMeshDrawer::radius)
            .With("segments", &CircularMeshDrawer::segments)
            .With("material", &CircularMeshDrawer::material)
            .With("distanceThreshold", &CircularMeshDrawer::distanceThreshold),
        CircleShape<CombinedCircularMeshBuilder>("CombinedCircularMeshBuilder")
            .With("positions", &CombinedCircularMeshBuilder::positions),
        CircleShape<LineWithCapsMeshBuilder>("LineWithCapsMeshBuilder")
            .With("startPoint", &LineWithCapsMeshBuilder::startPoint)
            .With("endPoint", &LineWithCapsMeshBuilder::endPoint),
        Describe<DrawCircleOnMesh>("DrawCircleOnMesh")
            .With("drawMaterial", &DrawCircleOnMesh::drawMaterial)
            .With("targetMeshRenderer", &DrawCircleOnMesh::targetMeshRenderer)
            .With("circleRadius", &DrawCircleOnMesh::circleRadius)
            .With("circleSegments", &DrawCircleOnMesh::circleSegments),
        Describe<PainterScript>("PainterScript")
            .With("paintableMaterial", &PainterScript::paintableMaterial)
            .With("brushTexture", &PainterScript::brushTexture)
            .With("brushSize", &PainterScript::brushSize),
        Describe<TESTDrawOnMesh>("TESTDrawOnMesh")
            .With("material", &TESTDrawOnMesh::material)
            .With("drawTexture", &TESTDrawOnMesh::drawTexture)
            .With("drawSize", &TESTDrawOnMesh::drawSize),
        Describe<PolygonSubtractor>("PolygonSubtractor")
            .With("originalPolygon", &PolygonSubtractor::originalPolygon)
            .With("subtractPolygon", &PolygonSubtractor::subtractPolygon),
        Describe<PolygonSubtractorExtend>("PolygonSubtractorExtend")
            .With("targetPolygon", &PolygonSubtractorExtend::targetPolygon)
            .With("subtractorPolygon", &PolygonSubtractorExtend::subtractorPolygon),
    };
}

}  // namespace huevella::tools
