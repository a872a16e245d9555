/*
 * Builds the small test levels and gives the fixture its ways of entering, touching and reading
 * them. SetUp launches the app, then Play stores a level as the bundle of one fixed picture and
 * opens the gameplay scene on it. The other helpers work on that running scene, apart from
 * SnapshotAt, which reads a stored file.
 */
#include "gameplay/play/PlayTest.h"

#include "data/bundles/LevelBundle.h"
#include "data/bundles/PictureAssetBundleController.h"
#include "data/store/DataManager.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Scenes.h"

namespace huevella {
namespace {

// Goes round the box without repeating the first corner: (-5, -2) to (-1, 2) gives (-5, -2), (-1,
// -2), (-1, 2), (-5, 2). An outline made from it starts at the box's min.
std::vector<Vec2> CornersOf(const Rect& box) {
    return {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
}

}  // namespace

LevelDescription PlayTest::Gallery(const std::vector<Rect>& boxes) {
    LevelDescription level{.brushSizeMultiplier = 12};
    for (const Rect& box : boxes) {
        // Counted before the area is added, so the boxes get the orders 1, 2 and so on.
        const int order = 1 + static_cast<int>(level.areas.size());
        level.areas.push_back({.name = "Box",
                               .settings = {.boundaryPoints = CornersOf(box),
                                            .rightColor = {1, 0, 0, 1},
                                            .otherColor1 = {0, 0, 1, 1},
                                            .otherColor2 = {0, 0, 1, 1},
                                            .sortingOrder = order,
                                            .startPosition = box.Center()}});
    }
    return level;
}

LevelDescription PlayTest::Outlined(const std::vector<Rect>& boxes) {
    LevelDescription level = Gallery(boxes);
    for (const Rect& box : boxes) {
        level.outlines.push_back({.name = "Edge", .spline = Curve::Straight(CornersOf(box), true)});
    }
    return level;
}

void PlayTest::SetUp() {
    settings["remoteConfig"] = {{"enable_first_picture_before_home", false},
                                {"interstitial_from_startup_seconds", 900}};
    Launch({"home"});
    GameData::SetTutorial(true);
}

void PlayTest::Play(const LevelDescription& level) {
    GameData::CurrentPicture = DataManager::Instance().GetSLPictureDataById(PICTURE_ID);
    // The path is that of the current level, so CurrentPicture has to be set first.
    const Path bundle = PictureAssetBundleController::CurrentLevelBundlePath();
    ASSERT_TRUE(Files::Write(bundle, LevelBundle::Of(PICTURE_ID, level).Write()));
    ASSERT_TRUE(PictureAssetBundleController::Instance->LoadBundle(bundle));
    Scenes::Load("Gameplay");
    driver->RunFrames(6);
}

bool PlayTest::Shows(std::string_view objectName) {
    return Scenes::FindObject(objectName) != nullptr;
}

void PlayTest::BeginStroke(Vec2 units) {
    driver->Press(Middle());
    // Subtracting the origin's pixel turns a position into a distance, which can then be added to
    // the finger's place.
    driver->DragTo(Middle() + Colourist::PixelOf(units) - Colourist::PixelOf({0, 0}), 10);
}

Pixel PlayTest::SeenAt(Vec2 worldPoint) {
    driver->Redraw();
    const Vec2i pixel = Colourist::PixelOf(worldPoint);
    return Rendering::ReadScreen().At(pixel.x, pixel.y);
}

Pixel PlayTest::SnapshotAt(Vec2 share) {
    const Bitmap snapshot =
        DecodePng(Files::Read(DataManager::FullColorPathForId(PICTURE_ID)).value()).value();
    const Vec2i pixel = share * Vec2(snapshot.width, snapshot.height);
    // Shares have to stay below 1, since a share of 1 would give an index equal to the width or
    // height.
    return snapshot.At(pixel.x, pixel.y);
}

}  // namespace huevella
