/*
 * Exercises the level authoring tools: boundary and colour commands, clean-up of a level, mesh
 * export, the screenshot camera and the SVG listing. The fixture holds one level, and its areas
 * are registered there because the level commands walk that list. Results are read from the
 * objects, the log or the exported file.
 */
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "tools/Near.h"
#include "tools/export/MeshExporter.h"
#include "tools/export/ObjectScreenshot.h"
#include "tools/level/ColorAreaCommands.h"
#include "tools/level/LevelCommands.h"
#include "tools/support/MeshServices.h"
#include "tools/svg/SVGTool.h"

namespace huevella::tools {
namespace {

using namespace ColorAreaCommands;

class Authoring : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        level = SceneObject::Create().Add<LevelController>();
    }

    // Adds an area to the level. Every one is called "Roof", so log lines about different areas
    // read the same.
    ColorAreaConfig& Area(std::vector<Vec2> points = {}) {
        auto& area = level->Object().CreateChild("Roof").Add<ColorAreaConfig>();
        area.boundaryPoints = std::move(points);
        level->colorAreaConfigs.emplace_back(area);
        return area;
    }

    Handle<LevelController> level;
};

TEST_F(Authoring, BoundaryCommandsTrimWhatTheyShould) {
    const std::vector<Vec2> clean{{0, 0}, {1, 0}, {1, 1}};
    // The limits lie between neighbouring cases. Duplicates go at 0.003 but stay at 0.007, while
    // RemovePointsFromLast takes 0.007 as back at the start and cuts from there on. Simplifying
    // drops a point 0.009 off the line and keeps one 0.02 off. In the last row (2, 0) is on the
    // line but outside the stretch between its neighbours, so it stays.
    const struct {
        void (*command)(ColorAreaConfig&);
        std::vector<Vec2> before, after;
    } cases[] = {
        {RemoveLastDuplicatePoints, {{0, 0}, {.003, 0}, {1, 0}, {1, 1}, {.001, .002}}, clean},
        {RemoveLastDuplicatePoints, {{0, 0}, {.007, 0}}, {{0, 0}, {.007, 0}}},
        {RemoveLastDuplicatePoints, {}, {}},
        {RemovePointsFromLast, {{0, 0}, {1, 0}, {1, 1}, {.007, 0}, {.5, 0}}, clean},
        {RemovePointsFromLast, clean, clean},
        {RemovePointsFromLast, {}, {}},
        {SimplifyBoundaryPoints, {{0, 0}, {.5, .009}, {1, 0}, {1, .3}, {1, 1}}, clean},
        {SimplifyBoundaryPoints, {{0, 0}, {.5, .02}, {1, 0}}, {{0, 0}, {.5, .02}, {1, 0}}},
        {SimplifyBoundaryPoints, {{0, 0}, {2, 0}, {1, 0}}, {{0, 0}, {2, 0}, {1, 0}}},
    };
    // The row number is printed on failure, as the cases have no names.
    for (int row = 0; const auto& [command, before, after] : cases) {
        ColorAreaConfig& area = Area(before);
        command(area);
        EXPECT_TRUE(Near(area.boundaryPoints, after)) << row;
        ++row;
    }
}

TEST_F(Authoring, BoundaryIsSampledInTheWorldByRepeatedAddition) {
    ColorAreaConfig& area = Area({{9, 9}});
    // Without a spline the command throws and the old point is kept.
    EXPECT_THROW(SetBoundaryPoints(area), std::invalid_argument);
    EXPECT_EQ(area.boundaryPoints.size(), 1u);

    area.Object().SetPosition({0, 2, 0});
    auto& spline = area.Object().Add<Spline>();
    // The counts fit ten steps of 0.1 and five of 0.2 along the curve. Added up as floats, ten
    // times 0.1 slightly passes 1, which costs the longer curve its end point and leaves 10, while
    // five times 0.2 reaches 1 and gives 6.
    for (const auto& [length, count] : {std::pair(0.99f, 10u), {0.49f, 6u}}) {
        spline.SetCurve(Curve::Straight(std::vector<Vec2>{{0, 0}, {length, 0}}));
        SetBoundaryPoints(area);
        EXPECT_EQ(area.boundaryPoints.size(), count);
    }
    // The end of the shorter curve is included, and its y of 2 comes from the object's position.
    EXPECT_TRUE(Near(std::span(area.boundaryPoints).last(1), {{0.49, 2}}));
}

TEST_F(Authoring, MarkersAndStartPositionNeedSomethingToGoBy) {
    // An area without points gets a log line and no markers.
    ContextMenu(Area());
    EXPECT_TRUE(log.Contains("Boundary points is null or empty"));
    EXPECT_FALSE(Scenes::FindObject("Boundary Points"));
    ColorAreaConfig& area = Area({{0, 0}, {1, 2}});
    ContextMenu(area);
    EXPECT_EQ(Scenes::FindObject("Boundary Points")->Children().at(1)->Position(), Vec3(1, 2, 0));

    // The start position is taken from centerObj, which is not set yet. Once it is, its z of 5 is
    // dropped.
    EXPECT_THROW(SetStartPosition(area), std::invalid_argument);
    level->centerObj = SceneObject::Create();
    level->centerObj->SetPosition({3, 4, 5});
    SetStartPosition(area);
    EXPECT_EQ(area.startPosition, Vec2(3, 4));
}

TEST_F(Authoring, RandomColoursAreOpaqueAndFavourNoHue) {
    Random::Seed(1);
    constexpr int ROUNDS = 500;
    ColorAreaConfig& area = Area();
    // If value and saturation both average one half, a channel averages 0.5 times (1 - 0.5 times
    // 0.5), which is 0.375, while alpha stays 1.
    Vec4 mean(0);
    for (int round = 0; round < ROUNDS; ++round) {
        RandomizeColor(area);
        for (const Color color : {area.rightColor, area.otherColor1, area.otherColor2}) {
            // Three colours in each of 500 rounds make 1500 shares, so the sum is already the
            // mean.
            mean += Vec4(color.r, color.g, color.b, color.a) / (3.0f * ROUNDS);
        }
    }
    // A channel averages half the value at full saturation, and all of it at none.
    EXPECT_LT(glm::distance(mean, Vec4(Vec3(0.375f), 1)), 0.04f);
    EXPECT_NE(area.rightColor, area.otherColor1);
}

TEST_F(Authoring, MissingAreaStopsACommandUntilItIsRemovedAndTwinsStay) {
    const std::vector<Vec2> points{{0, 0}, {1, 0}, {2, 0}, {2, 2}};
    ColorAreaConfig& first = Area(points);
    // The level's list keeps an entry for this destroyed area, between two areas that exist.
    Area().Object().Destroy();
    Area(points);
    level->lineSplines.emplace_back();
    RunFrames();
    EXPECT_THROW(LevelCommands::SimplifyAllColorAreas(*level), std::invalid_argument);
    // The first area comes before the missing one and is still untouched, so the list is checked
    // before anything is changed.
    EXPECT_EQ(first.boundaryPoints, points);

    // This drops the missing area and the empty spline entry but keeps both areas with equal
    // points.
    LevelCommands::RemoveDuplicateColorAreas(*level);
    LevelCommands::SimplifyAllColorAreas(*level);
    LevelCommands::ListPointCount(*level);
    // (1, 0) lies between (0, 0) and (2, 0) and is dropped, which leaves 3 of 4 points in both
    // areas.
    EXPECT_EQ(log.Count("Roof: 3 points"), 2);
    EXPECT_TRUE(level->lineSplines.empty());
}

TEST_F(Authoring, KeyEExportsTheObjectsOwnMesh) {
    SceneObject& object = SceneObject::Create();
    // The coordinates show the number format: exact fractions, a third cut to seven digits, and
    // 1000 without an exponent. No normals are given, so those expected below come from MakeMesh.
    const auto mesh = MakeMesh({{0.5f, -1.25f, 0}, {0.5f, 1.0f / 3, 0}, {1000, 0, 0}}, {0, 1, 2},
                               {{0, 0}, {0, 1}, {1, 0}});
    MeshFilterOf(object).mesh = mesh;
    object.Add<MeshExporter>();
    TapKey(Key::E);
    const Path file = Application::DataFolder() / "ExportedMesh.obj";
    const std::string vertices = "# Huevella mesh\nv 0.5 -1.25 0\nv 0.5 0.3333333 0\nv 1000 0 0\n";
    const std::string normals = "vn 0 0 -1\nvn 0 0 -1\nvn 0 0 -1\n";
    const std::string uvs = "vt 0 0\nvt 0 1\nvt 1 0\n";
    // Indices in the file count from 1, and a corner reads position/uv/normal although the normals
    // are written before the uvs.
    EXPECT_EQ(Files::ReadText(file), vertices + normals + uvs + "f 1/1/1 2/2/2 3/3/3\n");

    // A face refers only to the records that the file holds.
    mesh->SetUvs({});
    TapKey(Key::E);
    // The double slash keeps the empty place of the uv, so that the last number is still read as a
    // normal.
    EXPECT_EQ(Files::ReadText(file), vertices + normals + "f 1//1 2//2 3//3\n");
    mesh->SetNormals({});
    mesh->SetUvs({{0, 0}, {0, 1}, {1, 0}});
    TapKey(Key::E);
    EXPECT_EQ(Files::ReadText(file), vertices + uvs + "f 1/1 2/2 3/3\n");
    mesh->SetUvs({});
    TapKey(Key::E);
    EXPECT_EQ(Files::ReadText(file), vertices + "f 1 2 3\n");
}

TEST_F(Authoring, ScreenshotCameraFitsThePointsButNeverZoomsIn) {
    Screen::SetFormat({500, 1000});
    auto& tool = SceneObject::Create().Add<ObjectScreenshot>();
    tool.targetCamera = SceneObject::Create().Add<Camera>();
    const std::vector<std::vector<Vec2>> points{{{-2, -3}}, {{2, 3}}};
    // The camera goes too far back for its ordinary range, and would see nothing there.
    EXPECT_THROW(tool.ZoomToFitPointsWorldScale(points), std::invalid_argument);
    // The failed call has not moved the camera.
    EXPECT_EQ(tool.targetCamera->Object().Position(), Vec3(0));

    // The camera ends up at z -1318 and the points lie at z 0, so the far plane has to reach
    // beyond 1318.
    tool.targetCamera->farClip = 2000;
    // The screen is half as wide as high, so a half width of 2 needs size 4, more than the half
    // height of 3. The results fit that size with a tenth added, 4.4, or the old size if larger,
    // less 1: 3.4 from 1 and 9 from 10.
    for (const auto& [before, after] : {std::pair(1.0f, 3.4f), {10.0f, 9.0f}}) {
        tool.targetCamera->orthographicSize = before;
        tool.ZoomToFitPointsWorldScale(points);
        EXPECT_FLOAT_EQ(tool.targetCamera->orthographicSize, after);
        EXPECT_EQ(tool.targetCamera->Object().Position(), Vec3(0, -1, -1318));
    }
}

TEST_F(Authoring, SvgCommandsAreListedUpToTheFirstFault) {
    std::vector<std::string> lines;
    const Owner listener;
    Log::OnLine().Add(listener, [&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    SVGTool tool;
    tool.svgDataJsonAsset.text = R"({"Paths": [{"PathItems": [
        {"DrawType": 4, "Points": [{"x": 1, "y": 2.5}]}, {"DrawType": 7}, {"DrawType": 99},
        {"DrawType": 2, "IsRelative": true, "Points": [{"x": 0, "y": 0}, {"x": 1, "y": 1}, {"x": 2, "y": 0}]},
        {"DrawType": 3, "Points": [{"x": -1, "y": 0}]}, {"DrawType": 1, "IsRelative": true},
        {"DrawType": 3, "Points": []}, {"DrawType": 1}]}]})";
    // The line without points throws, so the final close is not listed. Types 7 and 99 give no
    // output, and relative points are printed as they stand.
    EXPECT_ANY_THROW(tool.ParseSVGToScene());
    EXPECT_EQ(lines, (std::vector<std::string>{"Move To Point (1, 2.5)",
                                               "cubic Curve Point (0, 0) Point (1, 1) Point (2, 0)",
                                               "Line Point (-1, 0)", "close Path"}));

    // Empty or broken JSON, a wrong type and a missing key must all end in the same kind of
    // exception.
    for (const char* faulty : {"", "{", "[]", "{}", R"({"Paths": [{}]})", R"({"Paths": 3})"}) {
        tool.svgDataJsonAsset.text = faulty;
        EXPECT_THROW(tool.ParseSVGToScene(), std::invalid_argument) << faulty;
    }
}

}  // namespace
}  // namespace huevella::tools
