/*
 * Runs the editor program as a separate process in a test folder and judges it by its exit status,
 * its printed text and the files it leaves. Input goes in as JSON field files and command-line
 * arguments; meshes, pictures and level bundles are read back from the same folder. One test goes
 * further and plays an edited level in the game itself. The parameterised suite at the end sends
 * pointer or key input to every try-out scene, then looks for a colour at one place of the picture
 * or for a logged line.
 */
#include <sstream>

#include <fmt/format.h>

#include "data/bundles/LevelBundle.h"
#include "driver/JourneyTest.h"
#include "engine/io/Assets.h"
#include "gameplay/level/LevelController.h"
#include "gameplay/play/GameplayController.h"
#include "support/DrawingTest.h"
#include "support/Program.h"
#include "tools/Near.h"
#include "tools/editor/TryOut.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

constexpr const char* APPLE = "content/levels/13563.assetbundle";

/// Runs the real program in the test's folder.
class EditorProgram : public JourneyTest {
protected:
    /// Its two streams go to the files "out" and "err".
    int Shell(std::string_view script) {
        // The cd comes first so that "out" and "err" land in the test's folder, and the data
        // directory is moved there too, which keeps runs away from the user's own files. The
        // newline before the inner bracket ends a trailing shell comment in the script, which
        // would otherwise swallow the bracket. Both files are overwritten by each run, so Text and
        // Printed see the latest one.
        return RunProgram(fmt::format("(cd '{}' && export XDG_DATA_HOME=$PWD && ({}\n) >out 2>err)",
                                      folder.Get().string(), script))
            .status;
    }
    int Edit(const std::string& arguments) { return Shell("huevella-editor " + arguments); }

    // Carries the program's error text into the failure message, which a bare status check would
    // lose.
    testing::AssertionResult Succeeds(const std::string& arguments) {
        if (Edit(arguments) == 0) return testing::AssertionSuccess();
        return testing::AssertionFailure() << Text("err");
    }

    void Write(const Path& file, std::string_view text) {
        WriteOrThrow(folder / file, AsBytes(text));
    }
    // A file that is missing reads as empty text, so comparing with known contents also notices a
    // deleted file.
    std::string Text(const Path& file) const { return Files::ReadText(folder / file).value_or(""); }
    bool Printed(std::string_view text) const {
        return Text("out").find(text) != std::string::npos;
    }
    Bitmap Image(const Path& file) const { return DecodePng(ReadOrThrow(folder / file)).value(); }

    static LevelDescription LevelIn(const Path& bundle) {
        return LevelBundle::Read(ReadOrThrow(bundle)).value().LevelAsset()->level;
    }

    static auto CountOf(const Bitmap& image, Color color) {
        return std::ranges::count_if(image.pixels, [color](Pixel pixel) {
            // Pixels run from 0 to 255 and colours from 0 to 1, hence the scaling. A distance
            // below 3 leaves room for rounding.
            return glm::distance(Vec3(pixel.r, pixel.g, pixel.b),
                                 Vec3(color.r, color.g, color.b) * 255.0f) < 3;
        });
    }
};

TEST_F(EditorProgram, ListsComponentsFieldsCommandsAndScenes) {
    ASSERT_TRUE(Succeeds("list"));
    // The newlines around the first entry require a line that holds the component's name and
    // nothing else.
    for (const char* line :
         {"\nGlitterController\n", "points: [point3]", "meshFilters: [MeshFilter]",
          "Reset BoundaryPoints", "Create=[colour]", "TestPen: Drag"}) {
        EXPECT_TRUE(Printed(line)) << line;
    }
}

TEST_F(EditorProgram, ExamplesWorkAsTheyAreWritten) {
    // The examples name paths such as build/bin/huevella-editor, so these links make them resolve
    // from the test's folder.
    std::filesystem::create_directory_symlink(Assets::PathOf(".."), folder / "build");
    std::filesystem::create_directory_symlink(Assets::PathOf("../docs"), folder / "docs");
    ASSERT_TRUE(Succeeds("--help"));
    // Both pages are copied into the list before the loop starts. That matters because every
    // example run below overwrites "out", where the help text came from.
    for (const std::string& page : {Text("out"), Text("docs/editor.md")}) {
        int examples = 0;
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("build/bin/huevella-editor ") == line.npos) continue;
            // An example may span several lines. The backslash and the newline are both kept, so
            // the shell joins the parts itself.
            for (std::string more; line.ends_with('\\') && std::getline(lines, more);)
                line += '\n' + more;
            const bool opensWindow = line.find(" try ") != line.npos && !line.ends_with(".png");
            if (opensWindow) continue;
            EXPECT_EQ(Shell(line), 0) << line << '\n' << Text("err");
            ++examples;
        }
        // Without a lower bound the test would pass with nothing run if the pages stopped matching
        // the search text above.
        EXPECT_GE(examples, 4);
    }
}

TEST_F(EditorProgram, BuildsAMeshFromFieldsAndShowsItsMarkers) {
    Write("line.json",
          R"({"points": [[0, 0], [3, 0], [3, 3]], "width": 1, "drawDebugVertices": true,
        "printDebugInfo": true, "object": {"components": {"MeshFilter": {"mesh": {"vertices": [[0, 0]]}}}}})");
    ASSERT_TRUE(
        Succeeds("run RoundLineMeshBuilder --fields line.json --command 'Update Mesh' --obj "
                 "line.obj --png line.png"));
    EXPECT_TRUE(Printed("Vertices: Refreshed from mesh."));
    // Counts face lines by their letter, which works as long as no other text in the file contains
    // an f. Two segments give 8 triangles, two caps 12 and the corner fan 3, which makes 23.
    EXPECT_EQ(std::ranges::count(Text("line.obj"), 'f'), 23);
    EXPECT_GT(CountOf(Image("line.png"), {1, 0.25f, 0, 1}), 1000);
}

TEST_F(EditorProgram, MeasuresTheMeshOnTheObject) {
    Write("mesh.json", R"({"object": {"components": {"MeshFilter": {"mesh": {"triangles": [0, 1, 2],
        "vertices": [[1, 1], [5, 1], [1, 4]]}}}}})");
    ASSERT_TRUE(
        Succeeds("run ColorAreaMesh --fields mesh.json --command CalculateBounds --command "
                 "CalculateMeshArea"));
    // The corners span x from 1 to 5 and y from 1 to 4, so the centre is (3, 2.5) and the area 4 ·
    // 3 / 2 = 6. Comparing the whole output also fixes the order of the commands.
    EXPECT_EQ(Text("out"), "Centre (3.00, 2.50, 0.00), size (4.00, 3.00, 0.00)\nArea 6\n");
}

TEST_F(EditorProgram, FaultsGiveOneLineAndLeaveFilesAsTheyWere) {
    Write("broken.json", "{");
    // Serves three cases: a field MeshBuilder does not have, too few points for a line, and a file
    // that is no level bundle.
    Write("few.json", R"({"points": [[0, 0]]})");
    Write("text.json", R"({"width": "wide"})");
    Write("index.json", R"({"mesh": {"vertices": [[0, 0]], "triangles": [0, 1, 2]}})");
    Write("sliver.json", R"({"boundaryPoints": [[0, 0], [1, 1]]})");
    // Stands in the way twice: as an output that a failed run must not replace, and as a plain
    // file used like a folder in old.obj/new.obj, so that writing fails.
    Write("old.obj", "old");
    // A camera of its own sees only what lies from 0.3 to 1000 ahead of it.
    Write("camera.json", R"({"targetCamera": {"orthographicSize": 9}, "savePath": "shot.png"})");
    std::filesystem::copy(Assets::PathOf(APPLE), folder / "apple");
    const std::string apple = Text("apple");

    const std::pair<const char*, const char*> cases[] = {
        {"run Nothing", "no component Nothing"},
        {"run MeshBuilder --command Dance", "no command"},
        {"run MeshBuilder --fields broken.json", "not JSON"},
        {"run MeshBuilder --fields few.json", "no such field"},
        {"run LineMeshBuilder --fields text.json", "width: a number"},
        {"run MeshFilter --fields index.json", "vertex 1"},
        {"run LineMeshBuilder --fields few.json --command 'Update Mesh' --obj old.obj",
         "at least 2"},
        {"run MeshBuilder --obj old.obj", "mesh of 'MeshBuilder' is missing"},
        {"run MeshBuilder --command 'Update Mesh' --obj old.obj/new.obj", "cannot be written"},
        {"run ColorAreaConfig --command 'Reset BoundaryPoints'", "spline"},
        {"run ColorAreaConfig --command 'SetColorAreaColor=[1]'", "is written"},
        {"run PolygonSubtractor", "originalPolygon is missing"},
        {"run LineMeshDrawer", "Material is not assigned!"},
        {"level few.json", "no level bundle"},
        {"level apple --area 99", "no area 99"},
        {"level apple --decor -1", "no decor -1"},
        {"level apple --add TestPopup", "over a picture"},
        {"level apple --area 0 --fields sliver.json --out apple", "three points"},
        {"level apple --area 0 --command 'Set Start Position' --out apple", "starts outside"},
        {"level apple --command CreateADecor --png apple/x.png --out apple", "cannot be written"},
        {"level apple --add ObjectScreenshot --fields camera.json --command Zoom",
         "picture would be 1318 ahead"},
        {"level apple --add ObjectScreenshot --fields camera.json --command CaptureObjectAsImage",
         "picture is 0 ahead"},
        {"try TestPen jump", "no step"},
        {"run", "--help"},
    };
    for (const auto& [arguments, complaint] : cases) {
        // The cases share one folder and run in order, so a case that damaged a file would also
        // disturb those after it.
        EXPECT_GT(Edit(arguments), 0) << arguments;
        const std::string error = Text("err");
        // One newline means one line of complaint, without a second message or a stack of causes.
        EXPECT_EQ(std::ranges::count(error, '\n'), 1) << error;
        EXPECT_NE(error.find(complaint), error.npos) << error;
    }
    // Checked after the whole table, since several rows name these files as their output. The row
    // that writes to apple/x.png also shows that a failing picture keeps the bundle from being
    // saved.
    EXPECT_EQ(Text("old.obj"), "old");
    EXPECT_EQ(Text("apple"), apple);
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

TEST_F(EditorProgram, EditedPictureStillPlays) {
    // The level is edited in place and later played, so the test works on its own copy of the
    // content.
    std::filesystem::copy(Assets::PathOf("content"), folder / "content",
                          std::filesystem::copy_options::recursive);
    const LevelDescription before = LevelIn(folder / APPLE);
    const std::string inPlace = fmt::format("level {0} --out {0} ", APPLE);
    // The shift of 0.01 on both axes is about 0.014 in length, well over the 0.001 that Near
    // allows, so a start that stayed where it was would be noticed.
    const Vec2 start = before.areas[0].settings.startPosition + 0.01f;
    Write("center.json", fmt::format(R"({{"centerObj": [{}, {}]}})", start.x, start.y));
    // The centre is given in this first run alone. The later runs can know of it only through the
    // bundle, which each of them reads and writes back.
    ASSERT_TRUE(Succeeds(inPlace + "--fields center.json"));
    // The area is picked by name here and by number elsewhere. SetColorAreaColor has to follow
    // RandomizeColor, or the fixed colours looked for in the screenshot would be replaced.
    ASSERT_TRUE(Succeeds(inPlace + fmt::format("--area '{}' ", before.areas[0].name) +
                         "--command 'Reset BoundaryPoints' --command 'Remove Points From Last' "
                         "--command 'Remove Last Duplicate Points' --command 'Set Start Position' "
                         "--command 'Visualize Boundary Points' --command RandomizeColor "
                         R"(--command 'SetColorAreaColor=["#123456", "#ff0000", [0, 1, 0]]')"));
    // Read between the two runs, because the next one simplifies the boundary and overwrites the
    // bundle.
    const std::size_t resampled = LevelIn(folder / APPLE).areas[0].settings.boundaryPoints.size();
    ASSERT_TRUE(Succeeds(inPlace + "--command SimplifyAllColorAreas --command CreateADecor "
                                   "--command RemoveDuplicateColorAreas --command ListPointCount "
                                   "--screenshot apple.png"));

    const LevelDescription after = LevelIn(folder / APPLE);
    const std::vector<Vec2>& boundary = after.areas[0].settings.boundaryPoints;
    EXPECT_NE(boundary, before.areas[0].settings.boundaryPoints);
    EXPECT_LT(boundary.size(), resampled);
    // Relies on the simplifying run being the latest, and on ListPointCount coming after
    // SimplifyAllColorAreas within it.
    EXPECT_TRUE(Printed(fmt::format("{}: {} points", after.areas[0].name, boundary.size())));
    EXPECT_TRUE(Near(std::array{after.areas[0].settings.startPosition}, {start}));
    EXPECT_EQ(after.outlines, before.outlines);
    EXPECT_EQ(after.decor.back().sortingOrder, 20);
    EXPECT_EQ(Image("apple.png").width, 1024);
    EXPECT_GT(CountOf(Image("apple.png"), Color::Hex(0x123456)), 500);

    // Must be set before Launch, so that the game loads the edited copy.
    options.game.content = folder / "content";
    Launch({"home", "open:13563", "paint"});
    EXPECT_TRUE(GameplayController::Instance->IsFinished());
    EXPECT_EQ(GameplayController::Instance->levelController->colorAreaConfigs[0]->boundaryPoints,
              boundary);
}

/// Input for a try-out scene, and a place of its world with the colour that should then be there.
struct Attempt {
    const char* scene;
    const char* steps;
    Vec2 place;
    /// Without one, any colour will do that is not there before the input.
    std::optional<Color> color;
    /// For input that changes nothing on the screen: what it should log instead.
    const char* printed = nullptr;
};

constexpr Color INK = Color::Hex(0xffb020);
constexpr Color MARKER = Color::Hex(0xff4fa3);
constexpr Color OUTLINE = Color::Hex(0x8cf08c);

// Places follow from the steps. The line from (-2, 2) to (2, 1) passes (0, 1.5). TestPen keeps the
// gap between pointer and tip: pressed at (-1, -1) with the tip at the origin, the gap is (1, 1),
// so a move to (1, 0) brings the ink to (2, 1).
const Attempt ATTEMPTS[] = {
    {"LineMeshDrawer", "move:-2,2 move:2,1 wait:0.5", {0, 1.5}, INK},
    {"CircularMeshDrawer", "move:-2,2 move:2,2", {2, 2}, INK},
    {"CombinedCircularMeshBuilder", "tap:0,0", {1.5, -1}, INK},
    {"LineWithCapsMeshBuilder", "tap:0,0", {0, 0.25}, INK},
    {"DrawCircleOnMesh", "press:1,1", {1.2, 1}, Color{1, 0, 0, 1}},
    {"PainterScript", "press:0,0 move:1,-1", {1, -1}, Color{0.9, 0.15, 0.35, 1}},
    {"TESTDrawOnMesh", "tap:-1,1", {-1, 1}, {}},
    {"PolygonSubtractor", "tap:0,0", {0.3, 1}, OUTLINE},
    {"PolygonSubtractorExtend", "tap:0,0", {0.75, 1.25}, OUTLINE},
    {"TestDistributePoint", "tap:0,0", {0.2, 0.2}, INK},
    {"TestPen", "press:-1,-1 move:1,0 wait:0.3", {2, 1}, INK},
    {"TestPenMove", "move:-2,1", {-2, 1}, INK},
    {"SpriteMaskTest", "tap:0,0 tap:0,0 tap:0,0", {-0.5, -0.5}, {}},
    {"CreateMeshFromPolygon", "tap:0,0", {0, 0}, INK},
    {"TESTCombineMesh", "tap:0,0", {1.6, 1.5}, INK},
    {"SimplifyMeshComponent", "tap:0,0 tap:0,0 tap:0,0", {0, 0}, {}},
    {.scene = "MeshExporter", .steps = "key:E", .printed = "Mesh exported to"},
    {.scene = "Clipboard", .steps = "tap:0,0", .printed = "#tilebyhue #tiletint"},
    {"DebugObjectSnapper", "tap:0,0", {2.1, 2.3}, MARKER},
    {"TestPopup", "tap:0,0 wait:1", {0, 0}, {}},
    {"ApplyRenderTextureToMeshFilter", "tap:0,0", {-1, -2}, INK},
    {"DrawMeshToRenderTexture", "tap:0,0", {-1.5, -2}, INK},
};

class TryOutScene : public EditorProgram, public testing::WithParamInterface<TryOut> {
protected:
    // A thin line may fall between pixels, so it is looked for close by.
    static bool IsAt(const Bitmap& image, Vec2i pixel, Color color) {
        // Walks the 3 by 3 block around the pixel: i = 0 is the offset (-1, -1), 4 the pixel
        // itself and 8 the offset (1, 1).
        for (int i = 0; i < 9; ++i) {
            if (Shows(image.At(pixel.x + i % 3 - 1, pixel.y + i / 3 - 1), color, 50)) return true;
        }
        return false;
    }
};

TEST_P(TryOutScene, AnswersThePointer) {
    const std::string_view name = GetParam().name;
    const Attempt* attempt = std::ranges::find(ATTEMPTS, name, &Attempt::scene);
    // A scene without a row in ATTEMPTS fails here, so adding a try-out scene means adding a row
    // as well.
    ASSERT_NE(attempt, std::end(ATTEMPTS));
    ASSERT_TRUE(Succeeds(fmt::format("try {} {} --png after.png", name, attempt->steps)));
    if (attempt->printed) {
        EXPECT_TRUE(Printed(attempt->printed));
        return;
    }

    const Bitmap after = Image("after.png");
    // The picture is 8 world units high with the origin in its middle. At a height of 800 pixels a
    // unit would be 100 pixels, and the place (2, 1) would lie 200 and 100 pixels from the centre.
    const Vec2i pixel =
        Vec2(after.width, after.height) / 2.0f + attempt->place * (after.height / 8.0f);
    if (attempt->color) {
        EXPECT_TRUE(IsAt(after, pixel, *attempt->color));
        return;
    }
    // With no colour to expect, a second run without input shows what the place looks like
    // untouched.
    ASSERT_TRUE(Succeeds(fmt::format("try {} --png before.png", name)));
    EXPECT_NE(after.At(pixel.x, pixel.y), Image("before.png").At(pixel.x, pixel.y));
}

// The scene name becomes part of the test name, so it has to be unique and made of characters
// GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(, TryOutScene,
                         testing::ValuesIn(TryOut::All().begin(), TryOut::All().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace huevella::tools
