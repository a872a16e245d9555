/*
 * Turns a level description into a tree of scene objects and reads such a tree back into a
 * description. Building goes through the fault check and the decoding of images before the first
 * object is created, so a refusal from either leaves the scene untouched. The children are then
 * listed in the `LevelController`, and the way back walks those same lists. `OpenLevel` puts
 * bundle reading in front and turns a refusal into a log line and an empty handle.
 */
#include "data/bundles/LevelObject.h"

#include <stdexcept>

#include "data/bundles/LevelBundle.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/level/LevelController.h"

namespace huevella {
namespace {

// No bytes means an empty sprite and is no error; bytes that don't decode throw.
Sprite DecodeSprite(const ImageDescription& image) {
    if (image.png.empty()) return {};
    auto texture = Texture::FromPng(image.png);
    if (!texture) throw std::invalid_argument("an image of the level is damaged");
    return {.texture = std::move(texture), .pixelsPerUnit = image.pixelsPerUnit};
}

/// A PNG of a few kilobytes can fill 64 MB, so together they may be only as large as one may be.
std::vector<Sprite> DecodeDecor(const std::vector<DecorDescription>& decor) {
    std::vector<Sprite> sprites;
    // The budget is one image of the greatest side S. Four images of S/2 by S/2 use it up exactly
    // and pass; any further one throws.
    int pixelsLeft = MAX_PNG_SIDE * MAX_PNG_SIDE;
    for (const DecorDescription& item : decor) {
        const Sprite& sprite = sprites.emplace_back(DecodeSprite(item.image));
        if (sprite) pixelsLeft -= sprite.texture->Width() * sprite.texture->Height();
        // Tested after each image, so decoding stops at the first one that goes over and the rest
        // are not unpacked.
        if (pixelsLeft < 0) throw std::invalid_argument("the decor of the level is too large");
    }
    return sprites;
}

// The PNG is encoded anew from the texture's pixels, so its bytes need not equal those the level
// was loaded from. An empty sprite gives the default description, whose 100 pixels per unit still
// pass `FindFault`.
ImageDescription EncodeSprite(const Sprite& sprite) {
    if (!sprite) return {};
    return {EncodePng(sprite.texture->Read()), sprite.pixelsPerUnit};
}

// The spline and its settings share one object, because `DescribeLevel` starts from the listed
// spline and looks for the `OutlineConfig` beside it.
void AddOutline(LevelController& level, const OutlineDescription& outline) {
    SceneObject& object = level.Object().CreateChild(outline.name);
    level.lineSplines.push_back(object.Add<Spline>(outline.spline));
    object.Add<OutlineConfig>(outline.settings);
}

void AddArea(LevelController& level, const AreaDescription& area) {
    SceneObject& object = level.Object().CreateChild(area.name);
    level.colorAreaConfigs.push_back(object.Add<ColorAreaConfig>(area.settings));
    // Only the config is listed. `DescribeLevel` looks for a spline on the same object and writes
    // an empty curve when there is none, so the absence survives a round trip.
    if (area.spline.points.empty()) return;

    auto& spline = object.Add<Spline>(area.spline);
    // The curve was added before the mode is changed, so the spline is rebuilt afterwards.
    spline.sampleMode = SampleMode::Uniform;
    spline.Rebuild();
}

void AddDecor(LevelController& level, const DecorDescription& decor, Sprite sprite) {
    SceneObject& object = level.Object().CreateChild(decor.name);
    object.SetActive(false);
    // The description is in world space. Local values can be used as they are because the root is
    // given no transform of its own here.
    object.SetLocalPosition(Vec3(decor.position, 0));
    object.SetLocalScale(Vec3(decor.scale, 1));
    object.Add<SpriteRenderer>(std::move(sprite)).sortingOrder = decor.sortingOrder;
    level.decorGameObjects.push_back(object);
}

Curve WorldCurve(const Spline& spline) {
    const Mat4& toWorld = spline.Object().LocalToWorld();
    Curve curve = spline.GetCurve();
    for (ControlPoint& point : curve.points) {
        // Positions take w = 1 and handles w = 0, since handles are offsets that a translation
        // must not move. With the object shifted by (5, 0), a point at (1, 2) goes to (6, 2) while
        // its handle (1, 0) stays (1, 0).
        point = {toWorld * Vec4(point.position, 0, 1), toWorld * Vec4(point.handleIn, 0, 0),
                 toWorld * Vec4(point.handleOut, 0, 0)};
    }
    return curve;
}

DecorDescription DescribeDecor(const SceneObject& object) {
    const auto& renderer = object.Get<SpriteRenderer>();
    return {object.name, EncodeSprite(renderer.sprite), object.Position(), object.LocalScale(),
            renderer.sortingOrder};
}

}  // namespace

LevelController& CreateLevelObject(std::string name, const LevelDescription& description) {
    // Has to come first: the steps below rely on the limits it checks.
    if (const auto fault = description.FindFault()) throw std::invalid_argument(*fault);
    Sprite fullSprite = DecodeSprite(description.pictureFullImage);
    const std::vector<Sprite> decorSprites = DecodeDecor(description.decor);

    SceneObject& root = SceneObject::Create(std::move(name));
    // Switched off before anything is added, so the level is not active while half built.
    root.SetActive(false);
    root.KeepAcrossScenes();

    auto& level = root.Add<LevelController>();
    level.pictureDescription = description.pictureDescription;
    level.pictureFullSprite = std::move(fullSprite);
    level.brushSizeMultiplier = description.brushSizeMultiplier;
    for (const auto& outline : description.outlines) AddOutline(level, outline);
    for (const auto& area : description.areas) AddArea(level, area);
    // `DecodeDecor` yields one sprite per entry in the same order, empty ones included, so one
    // index serves both lists.
    for (std::size_t i = 0; i < decorSprites.size(); ++i) {
        AddDecor(level, description.decor[i], decorSprites[i]);
    }
    if (description.center) {
        level.centerObj = root.CreateChild("Center");
        level.centerObj->SetLocalPosition(Vec3(*description.center, 0));
    }
    return level;
}

Handle<LevelController> OpenLevel(ByteView bundleBytes) {
    // Only `std::invalid_argument` is caught, the type thrown here for bad content. Other
    // exceptions pass on to the caller.
    try {
        const auto bundle = LevelBundle::Read(bundleBytes);
        if (!bundle) throw std::invalid_argument("it is damaged, or no bundle");
        const LevelBundle::Asset* asset = bundle->LevelAsset();
        if (!asset) throw std::invalid_argument("it holds no level");
        return CreateLevelObject(asset->name, asset->level);
    } catch (const std::invalid_argument& fault) {
        Log::Warning("Cannot open the level bundle: {}", fault.what());
        return nullptr;
    }
}

LevelDescription DescribeLevel(const LevelController& level) {
    LevelDescription description{.pictureDescription = level.pictureDescription,
                                 .pictureFullImage = EncodeSprite(level.pictureFullSprite),
                                 .brushSizeMultiplier = level.brushSizeMultiplier};
    for (const auto& spline : level.lineSplines) {
        const SceneObject& object = spline->Object();
        description.outlines.push_back(
            {object.name, WorldCurve(*spline), object.Get<OutlineConfig>()});
    }
    for (const auto& config : level.colorAreaConfigs) {
        // `Find` rather than `Get`, because an area may have no spline.
        const auto* spline = config->Object().Find<Spline>();
        description.areas.push_back(
            {config->Object().name, spline ? WorldCurve(*spline) : Curve(), *config});
    }
    for (const auto& decor : level.decorGameObjects)
        description.decor.push_back(DescribeDecor(*decor));
    if (level.centerObj) description.center = Vec2(level.centerObj->Position());
    return description;
}

}  // namespace huevella
