/*
 * Carries out the editor's subcommands: it lists what can be edited, or opens an Editor, builds a
 * scene in it, edits or acts on it and writes the files asked for. The component and level jobs
 * share Apply, which fills one component from JSON and then runs its commands, and SaveOverview,
 * which frames the whole scene for a PNG. Failures travel as exceptions, and Editor::ThrowIfFailed
 * is asked at the points where later work must not follow a failed frame or command. The order
 * within each Run matters, since some steps move the camera or change what later steps would see.
 */
#include "tools/editor/Jobs.h"

#include <fmt/format.h>

#include "data/bundles/LevelBundle.h"
#include "data/bundles/LevelObject.h"
#include "gameplay/geometry/PolygonUtilities.h"
#include "gameplay/level/LevelController.h"
#include "tools/editor/ComponentType.h"
#include "tools/editor/Editor.h"
#include "tools/editor/GameStage.h"
#include "tools/editor/SceneView.h"
#include "tools/editor/TryOut.h"
#include "tools/export/MeshExporter.h"
#include "tools/export/ObjectScreenshot.h"
#include "tools/support/AllRunning.h"
#include "tools/support/MeshServices.h"
#include "tools/support/WholeFiles.h"

namespace huevella::tools {
namespace {

constexpr Color PREVIEW_COLOR = Color::Hex(0x5b7fd6);
// Long enough for a popup to have opened.
constexpr int FRAMES_TO_SETTLE = 30;

// No path gives an empty object rather than null, so a component can still be filled, with nothing
// set. Only the JSON library's exceptions are reworded with the file's name; a failure to read the
// file passes through as it is.
Json ReadFields(const Path& file) {
    if (file.empty()) return Json::object();
    try {
        return Json::parse(ReadOrThrow(file));
    } catch (const Json::exception& error) {
        throw std::invalid_argument(fmt::format("{} is not JSON: {}", file.string(), error.what()));
    }
}

// The fields are parsed before the object is touched, so a malformed file adds no component.
// Frames run between the filling and the commands, and the check after each command keeps the next
// one from running on a component that has already failed.
void Apply(Editor& editor, const ComponentType& type, SceneObject& object, const Edits& edits) {
    const Json fields = ReadFields(edits.fields);
    Handle<Component> component;
    Wire([&] { component = type.Fill(object, fields); });
    editor.RunFrames();
    for (const std::string& command : edits.commands) {
        type.Run(*component, command);
        editor.ThrowIfFailed();
    }
}

// A builder only fills a filter, which shows nothing by itself.
void PreviewBareMeshes() {
    for (const MeshFilter* filter : AllRunning<MeshFilter>()) {
        const auto* renderer = filter->Object().Find<MeshRenderer>();
        // A filter without a mesh has nothing to show, and one whose renderer has a material keeps
        // its own look.
        if (!filter->mesh || (renderer && renderer->material)) continue;
        ShowMesh(filter->Object(), filter->mesh, PlainMaterial(PREVIEW_COLOR));
    }
}

void SaveOverview(Editor& editor, const Path& png) {
    // The previews come before the framing because FrameAll measures renderers: a mesh that had
    // none would not count towards the view.
    PreviewBareMeshes();
    SceneView::FrameAll();
    editor.RunFrames(FRAMES_TO_SETTLE);
    editor.SaveScreen(png);
}

SceneObject& AreaCalled(const LevelController& level, const std::string& nameOrNumber) {
    for (int number = 0; const auto& area : level.colorAreaConfigs) {
        // Numbers start at 0 and are compared as text, so "02" does not find area 2. Name and
        // number are tried together on one area after another, and the first match wins: if the
        // first area is named "2", then "2" gives that one and not the third.
        const bool numbered = std::to_string(number++) == nameOrNumber;
        if (numbered || area->Object().name == nameOrNumber) return area->Object();
    }
    throw std::invalid_argument("The level has no area " + nameOrNumber);
}

SceneObject& DecorNumbered(const LevelController& level, int number) {
    const auto& decor = level.decorGameObjects;
    // The number stays signed for the comparison, so -1 is refused instead of turning into a huge
    // index. With three decors, 0 to 2 are accepted.
    if (number >= 0 && number < std::ssize(decor)) return *decor[number];
    throw std::invalid_argument(fmt::format("The level has no decor {}", number));
}

// The picture is staged once the level is as it will stay: a component that is added wants to see
// it.
void EditLevel(Editor& editor, LevelController& level, const LevelJob& job) {
    const auto edit = [&](std::string_view type, SceneObject& object) {
        Apply(editor, ComponentType::Named(type), object, job.edits);
    };
    // The first choice that is given wins. The decor is tested for being present, not for its
    // value, so decor 0 counts as a choice.
    if (!job.area.empty()) {
        edit("ColorAreaConfig", AreaCalled(level, job.area));
    } else if (job.decor) {
        edit("SpriteRenderer", DecorNumbered(level, *job.decor));
    } else if (job.addedComponent.empty()) {
        edit("LevelController", level.Object());
    }
    StagePicture(level);
    if (!job.addedComponent.empty())
        edit(job.addedComponent, SceneObject::Create(job.addedComponent));
}

// An area's edge keeps the pen's tip on the side where it starts.
std::optional<std::string> FindStrandedPen(const LevelDescription& level) {
    for (const AreaDescription& area : level.areas) {
        const auto& settings = area.settings;
        if (!PolygonUtilities::IsPointInPolygon(settings.startPosition, settings.boundaryPoints)) {
            return fmt::format("the pen starts outside area '{}'", area.name);
        }
    }
    return std::nullopt;
}

LevelDescription PlayableDescription(const LevelController& level) {
    LevelDescription description = DescribeLevel(level);
    std::optional<std::string> fault = description.FindFault();
    // The pen is only checked in a description that has passed FindFault, and the message names
    // just the first fault found.
    if (!fault) fault = FindStrandedPen(description);
    if (fault) throw std::invalid_argument("The level could no longer be played: " + *fault);
    return description;
}

void TakeScreenshot(const Path& png) {
    auto& tool = SceneObject::Create("Screenshot").Add<ObjectScreenshot>();
    tool.targetCamera = Camera::Main();
    tool.savePath = png;
    tool.Zoom();
}

}  // namespace

void List(const std::string& component) {
    if (!component.empty()) return fmt::print("{}", ComponentType::Named(component).Listing());
    for (const ComponentType& type : ComponentType::All()) fmt::print("{}", type.Listing());
    fmt::print("\nTry-out scenes\n");
    for (const TryOut& scene : TryOut::All()) fmt::print("  {}: {}\n", scene.name, scene.hint);
}

void Run(const ComponentJob& job, const Path& dataFolder) {
    // Looked up before the editor is opened, so an unknown name fails without starting one.
    const ComponentType& type = ComponentType::Named(job.component);
    Editor editor(dataFolder, Display::OffScreen);
    SceneObject& object = SceneObject::Create(type.name);
    Apply(editor, type, object, job.edits);

    if (!job.obj.empty()) MeshExporter::ExportMeshToObj(MeshOn(object), job.obj);
    editor.View().showWires = true;
    if (!job.png.empty()) SaveOverview(editor, job.png);
}

void Run(const LevelJob& job, const Path& dataFolder) {
    std::optional<LevelBundle> bundle = LevelBundle::Read(ReadOrThrow(job.bundle));
    // The asset is part of the bundle: what is assigned to its level further down is what the
    // bundle writes at the end. The bundle must therefore stay alive for the whole run.
    LevelBundle::Asset* asset = bundle ? bundle->LevelAsset() : nullptr;
    if (!asset) throw std::invalid_argument(job.bundle.string() + " is no level bundle");

    Editor editor(dataFolder, Display::OffScreen);
    LevelController& level = CreateLevelObject(asset->name, asset->level);
    level.Object().SetActive(true);
    EditLevel(editor, level, job);
    // The level is described and checked before any picture is taken, so an unplayable one leaves
    // no images behind. Without an output path the check is skipped, and such a level can still be
    // looked at.
    if (!job.out.empty()) asset->level = PlayableDescription(level);

    // The screenshot precedes the overview because it relies on the view that StagePicture has
    // set, and FrameAll moves the main camera and changes its size.
    if (!job.screenshot.empty()) TakeScreenshot(job.screenshot);
    if (!job.png.empty()) SaveOverview(editor, job.png);
    editor.ThrowIfFailed();
    // Last, so that a run which fails leaves the bundle as it was.
    if (!job.out.empty()) WriteOrThrow(job.out, bundle->Write());
}

void Run(const TryOutJob& job, const Path& dataFolder) {
    const TryOut& scene = TryOut::Named(job.scene);
    const bool inWindow = job.steps.empty() && job.png.empty();
    Editor editor(dataFolder, inWindow ? Display::Window : Display::OffScreen);
    editor.View().caption = fmt::format("{}\n{}", scene.name, scene.hint);
    editor.View().showMarkers = job.markers;
    editor.View().showWires = job.markers || scene.showsWires;
    Wire([&] { scene.build(SceneObject::Create(scene.name)); });
    if (inWindow) return editor.RunInWindow();

    // The scene gets its first frames before the steps act on it, in the order given. The PNG
    // shows the state after the last step.
    editor.RunFrames();
    for (const std::string& step : job.steps) editor.Act(step);
    if (!job.png.empty()) editor.SaveScreen(job.png);
}

}  // namespace huevella::tools
