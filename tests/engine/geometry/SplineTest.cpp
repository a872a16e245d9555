/*
 * Tests splines as components in a scene and the curves beneath them. The expected values come
 * from shapes whose lengths are easy to work out: an L of 1 + 9 units and a unit square. The
 * smooth curve has no such figures, so its flattened form is compared with a dense sampling of the
 * curve itself.
 */
#include "engine/geometry/Spline.h"
#include "support/EngineTest.h"

namespace huevella {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, UniformSamplingSpreadsTheParameterByLengthOnceRebuilt) {
    const std::vector<Vec2> corners{{0, 0}, {1, 0}, {1, 9}};
    auto& spline = SceneObject::Create().Add<Spline>(Curve::Straight(corners));
    spline.sampleMode = SampleMode::Uniform;
    spline.sampleRate = 60;
    // The new sample mode has no effect before Rebuild: half of the parameter is still the end of
    // the first of two segments, the corner.
    EXPECT_EQ(spline.Evaluate(0.5f), Vec3(1, 0, 0));

    spline.Rebuild();
    EXPECT_NEAR(spline.Length(), 10, 1e-4);
    EXPECT_NEAR(spline.Length(0.25f, 0.5f), 2.5, 1e-3);
    EXPECT_NEAR(spline.Evaluate(0.05f).x, 0.5, 2e-3);
    // Half of the length is 5 units: 1 along the first side and 4 up the second.
    EXPECT_NEAR(spline.Evaluate(0.5f).y, 4, 2e-3);
    EXPECT_EQ(spline.Evaluate(1), Vec3(1, 9, 0));
}

TEST_F(SplineTest, AnswersInWorldSpaceAndAClosedOneReturnsToItsStart) {
    const std::vector<Vec2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SceneObject& object = SceneObject::Create();
    object.Add<Spline>(Curve::Straight(square, true));
    SceneObject& copy = object.Copy();
    copy.SetLocalScale(2);
    copy.SetPosition({5, 0, 0});

    const auto& spline = copy.Get<Spline>();
    // The copy is scaled by 2, so the perimeter of 4 becomes 8, and the corner (1, 1) lands at (2
    // + 5, 2).
    EXPECT_NEAR(spline.Length(), 8, 1e-4);
    EXPECT_EQ(spline.Evaluate(1), Vec3(5, 0, 0));
    EXPECT_EQ(spline.ControlPositions().at(2), Vec3(7, 2, 0));
    EXPECT_THROW(SceneObject::Create().Add<Spline>().Evaluate(0), std::logic_error);
}

TEST(Curve, SmoothCurveMeetsItsPointsAndFlattensWithinTheTolerance) {
    const std::vector<Vec2> points{{0, 0}, {2, 3}, {4, -1}, {6, 0}};
    const Curve curve = Curve::Through(points);
    // Four points make three segments, so the second point lies at a third of the parameter.
    EXPECT_LT(glm::distance(curve.At(1 / 3.0f), points[1]), 1e-5);

    const std::vector<Vec2> line = curve.Flatten(0.01f);
    EXPECT_EQ(line.back(), points.back());
    const Curve chords = Curve::Straight(line);
    for (int chord = 0; chord < chords.SegmentCount(); ++chord) {
        const Vec2 middle = (line[chord] + line[chord + 1]) / 2.0f;
        float nearest = 1;
        for (int step = 0; step <= 4000; ++step)
            nearest = std::min(nearest, glm::distance(middle, curve.At(step / 4000.0f)));
        // The middle of a chord is where it tends to stray furthest. The limit is a little over
        // the tolerance of 0.01, because the nearest of the 4001 samples is not quite the nearest
        // point.
        EXPECT_LT(nearest, 0.011);
    }
}

}  // namespace
}  // namespace huevella
