/*
 * Checks the meshes that the builder components generate by comparing vertices, triangle indices,
 * UVs and areas with fixed values. A test puts a builder on a new scene object, fills its public
 * fields, calls UpdateMesh directly without running frames, and reads the result from the
 * builder's mesh filter. Warnings and debug lines are read back through the fixture's log. The
 * last two tests use no fixture and call free geometry functions on their own.
 */
#include "support/EngineTest.h"
#include "tools/Near.h"
#include "tools/builders/LineMeshBuilder.h"
#include "tools/builders/RoundLineMeshBuilder.h"
#include "tools/builders/SegmentMeshBuilder.h"
#include "tools/level/ColorAreaMesh.h"

namespace huevella::tools {
namespace {

using namespace MeshBuilderUtils;

const std::vector<Vec3> LEFT_TURN{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
const std::vector<Vec3> STRAIGHT{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

class Builders : public EngineTest {
protected:
    template <class T>
    static T& Make() {
        return SceneObject::Create().Add<T>();
    }

    static const Mesh& Build(MeshBuilder& builder) {
        builder.UpdateMesh();
        return *builder.Filter().mesh;
    }

    // Every call makes a new builder through Make, so a mesh from an earlier call is not
    // overwritten and can be read beside later ones. The fixed width of 0.2 puts the edges 0.1 to
    // either side, hence the 0.1 offsets in the expected points.
    template <class T>
    static const Mesh& BuildLine(std::vector<Vec3> points, bool loop = false) {
        T& builder = Make<T>();
        builder.points = std::move(points);
        builder.width = 0.2f;
        builder.loop = loop;
        return Build(builder);
    }
};

TEST_F(Builders, BaseBuildsAQuadAndReportsItsSteps) {
    auto& builder = Make<MeshBuilder>();
    builder.printDebugInfo = true;
    const Mesh& mesh = Build(builder);
    EXPECT_EQ(mesh.Triangles(), (std::vector{0, 3, 1, 1, 3, 2}));
    EXPECT_TRUE(Near(mesh.Uvs(), {{0, 1}, {0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(mesh.Normals(), std::vector(4, Vec3(0, 0, -1)));
    // "Triangles" counts indices, so two triangles give 6. The normals are reported as null
    // although the mesh ends up with four.
    for (const char* line : {"Vertices: 4", "Triangles: 6", "Uvs: 4", "Normals: null"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(Builders, OnlyTrianglesBelowTheLimitDrawAWarning) {
    auto& builder = Make<MeshBuilder>();
    // On a base of 1 the third corners give areas of 0.01 and 0.0099, one on each side of the
    // limit. The seventh index below completes no triangle and must be passed over.
    builder.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0.02f, 0}, {0, 0.0198f, 0}};
    builder.ValidateTriangleAreas(std::vector{0, 1, 2, 0, 1, 3, 0});
    EXPECT_EQ(log.Count("Triangle is too small"), 1);
    EXPECT_TRUE(
        log.Contains("<0, 1, 3>, <(0.00, 0.00, 0.00), (1.00, 0.00, 0.00), (0.00, 0.02, 0.00)>"));
}

TEST_F(Builders, LineHasMitredCornersAndUvsByLength) {
    const Mesh& open = BuildLine<LineMeshBuilder>(LEFT_TURN);
    EXPECT_TRUE(
        Near(open.Vertices(), {{0, .1}, {0, -.1}, {.9, .1}, {1.1, -.1}, {.9, 1}, {1.1, 1}}));
    EXPECT_EQ(open.Triangles(), (std::vector{0, 3, 1, 3, 0, 2, 2, 5, 3, 5, 2, 4}));
    EXPECT_TRUE(Near(open.Uvs(), {{0, 0}, {0, 1}, {.5, 0}, {.5, 1}, {1, 0}, {1, 1}}));

    const Mesh& closed = BuildLine<LineMeshBuilder>(LEFT_TURN, true);
    // Indices from 12 on belong to the quad that joins the last pair of vertices, 4 and 5, back to
    // the first.
    EXPECT_EQ(std::vector(closed.Triangles().begin() + 12, closed.Triangles().end()),
              QuadTriangles(4, 5, 1, 0));
    // The closing side meets the first at 45 degrees, so the mitre reaches 0.1 / tan(22.5°) =
    // 0.2414 along the line. The loop is 2 + 1.4142 long, which puts the last point at 2 / 3.4142
    // = 0.5858.
    EXPECT_TRUE(Near(std::span(closed.Vertices()).first(2), {{.2414, .1}, {-.2414, -.1}}));
    EXPECT_NEAR(closed.Uvs().back().x, 0.5858, 1e-3);

    const Mesh& straight = BuildLine<LineMeshBuilder>(STRAIGHT);
    // The edges of two segments in line have no single crossing, so the middle pair must lie
    // square to the line instead.
    EXPECT_TRUE(Near(std::span(straight.Vertices()).subspan(2, 2), {{1, .1}, {1, -.1}}));
    EXPECT_EQ(log.Count("Parallel"), 1);
}

TEST_F(Builders, CapsuleRoundsItsTriangleCountUp) {
    const struct {
        int perRevolution;
        std::size_t vertices, triangles;
        // For 5, the count becomes 6 and the area is the 4 by 2 middle plus a six-sided disc: 8 +
        // 2.598. With 0, two triangles remain but cover nothing.
        float area;
    } cases[] = {{12, 16, 14, 11}, {5, 10, 8, 10.598f}, {0, 4, 2, 0}};
    for (const auto& expected : cases) {
        auto& builder = Make<SegmentMeshBuilder>();
        builder.point1 = {4, 0, 0};
        builder.width = 2;
        builder.trianglesPerRevolution = expected.perRevolution;
        const Mesh& mesh = Build(builder);
        EXPECT_EQ(mesh.Uvs().size(), expected.vertices);
        EXPECT_EQ(mesh.Triangles().size(), 3 * expected.triangles);
        EXPECT_NEAR(ColorAreaMesh::CalculateMeshArea(mesh), expected.area, 0.01);
    }
}

TEST_F(Builders, RoundLineIsBandThenCapsThenFans) {
    const Mesh& mesh = BuildLine<RoundLineMeshBuilder>(LEFT_TURN);
    // Two segments of 6 vertices, two caps of 8 and a fan of 5 make 33. A cap is a centre and
    // seven rim points, so 16 and 24 are the outermost points of the caps that start at 12 and 20.
    ASSERT_EQ(mesh.Vertices().size(), 33u);
    const std::span vertices = mesh.Vertices();
    EXPECT_TRUE(Near(vertices.first(12), {{0, .1},
                                          {0, 0},
                                          {0, -.1},
                                          {.9, .1},
                                          {1, 0},
                                          {1, -.1},
                                          {.9, .1},
                                          {1, 0},
                                          {1.1, 0},
                                          {.9, 1},
                                          {1, 1},
                                          {1.1, 1}}));
    EXPECT_TRUE(Near(std::array{vertices[16], vertices[24]}, {{-.1, 0}, {1, 1.1}}));
    EXPECT_TRUE(
        Near(vertices.last(5), {{1, 0}, {1, -.1}, {1.05, -.0866}, {1.0866, -.05}, {1.1, 0}}));
    EXPECT_TRUE(Near(std::array{mesh.Uvs()[13], mesh.Uvs()[21]}, {{.5, 1}, {.5, 0}}));
    EXPECT_EQ(std::vector(mesh.Triangles().begin(), mesh.Triangles().begin() + 12),
              (std::vector{1, 3, 4, 3, 1, 0, 2, 4, 5, 4, 2, 1}));
    EXPECT_TRUE(mesh.Normals().empty());
}

TEST_F(Builders, RoundLineCoversItsShapeWhicheverWayItBends) {
    // With 12 triangles to a turn, a disc of radius 0.1 has the area 0.03.
    const struct {
        const char* name;
        std::vector<Vec3> points;
        bool loop;
        // Four triangles per segment, six per cap and three per quarter-turn fan: "left" has 8 +
        // 12 + 3 = 23, and the capless square 16 + 12 = 28.
        std::size_t triangles;
        // For "left", two bands of 0.2 lose 0.01 at the inner corner, then gain 0.03 from the caps
        // and 0.0075 from the fan.
        float area;
    } cases[] = {
        {"one segment", {{0, 0, 0}, {1, 0, 0}}, false, 16, 0.23f},
        {"left", LEFT_TURN, false, 23, 0.4275f},
        {"right", {{0, 0, 0}, {1, 0, 0}, {1, -1, 0}}, false, 23, 0.4275f},
        {"straight on", STRAIGHT, false, 20, 0.43f},
        // Its directions differ in the last bit, which the fan must not take for a whole turn.
        {"straight on, slanted", {{0, 0, 0}, {.2, .5, 0}, {.6, 1.5, 0}}, false, 20, 0.3531f},
        {"square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true, 28, 0.79f},
    };
    for (const auto& shape : cases) {
        const Mesh& mesh = BuildLine<RoundLineMeshBuilder>(shape.points, shape.loop);
        EXPECT_EQ(mesh.Triangles().size(), 3 * shape.triangles) << shape.name;
        EXPECT_NEAR(ColorAreaMesh::CalculateMeshArea(mesh), shape.area, 1e-3) << shape.name;
    }
}

TEST_F(Builders, RepeatedPointsAndTurningBackGiveNoNan) {
    const std::vector<Vec3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}};
    for (const bool loop : {false, true}) {
        for (const Mesh* mesh : {&BuildLine<LineMeshBuilder>(points, loop),
                                 &BuildLine<RoundLineMeshBuilder>(points, loop)}) {
            // A NaN compares false with everything, so it fails these checks just as a runaway
            // mitre would.
            for (const Vec3 vertex : mesh->Vertices()) EXPECT_LT(glm::length(vertex), 3);
            for (const Vec2 uv : mesh->Uvs()) EXPECT_LT(glm::length(uv), 2);
        }
    }
}

TEST_F(Builders, TooFewPointsOrMissingListsThrow) {
    EXPECT_THROW(BuildLine<LineMeshBuilder>({}), std::invalid_argument);
    EXPECT_THROW(BuildLine<RoundLineMeshBuilder>({{0, 0, 0}}), std::invalid_argument);
    EXPECT_THROW(BuildLine<RoundLineMeshBuilder>({{0, 0, 0}, {1, 0, 0}}, true),
                 std::invalid_argument);
    EXPECT_THROW(Build(Make<MeshDataMeshBuilder>()), std::invalid_argument);
}

TEST(BuilderGeometry, SectorsAndAnglesGoTheWayTheyAreTold) {
    EXPECT_TRUE(Near(SectorVertices(Right1, 2), {{0, 0}, {1, 0}, {.7071, .7071}, {0, 1}}));
    // With false the sweep runs clockwise, covering 270 degrees in two steps of 135, so the middle
    // rim point lies at -135 degrees.
    EXPECT_TRUE(Near(SectorVertices({}, 1, 0, Right1, false, 2),
                     {{0, 0}, {1, 0}, {-.7071, -.7071}, {0, 1}}));
    EXPECT_FLOAT_EQ(GetAngleBetween(0, Right1, false), -Right3);
    EXPECT_FLOAT_EQ(GetAngleBetween(Right1, 0, true), Right3);
}

TEST(BuilderGeometry, EquationsAreSolvedWhenTheFirstLacksX) {
    // The arguments are a, b and c of ax + by + c = 0, twice. Here 2y = 4 gives y = 2, then x + y
    // = 5 gives x = 3.
    EXPECT_EQ(SolveLinearEquation(0, 2, -4, 1, 1, -5), Vec2(3, 2));
    EXPECT_EQ(SolveLinearEquation(1, 1, -5, 0, 2, -4), Vec2(3, 2));
    EXPECT_THROW(SolveLinearEquation(1, 1, 0, 2, 2, 1), std::domain_error);
}

}  // namespace
}  // namespace huevella::tools
