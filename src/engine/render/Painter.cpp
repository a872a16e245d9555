/*
 * Maps boxes given in local units to pixels of the batcher's target and adds them to it as tinted
 * quads. SetTransform must come before the drawing it applies to, since it stores the axes that
 * ToPixels reads for positions, culling and texture detail. Fills, textures and slices all end in
 * AddQuad, which picks the draw state and opens a batch before adding vertices. The clip is kept
 * in the batcher and stays the same when the transform changes.
 */
#include "engine/render/Painter.h"

#include <array>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Sprite.h"
#include "engine/render/device/Atlas.h"
#include "engine/render/device/Batcher.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"

namespace huevella {
namespace {

// From this many pixels on, a cheaper way to fill them is worth a draw call of its own.
constexpr float LARGE_PIXELS = 160 * 160;

// The shift applies before the scale. For a target of 800 by 600, (-1, -1) goes to (0, 0) and (1,
// 1) to (800, 600).
Mat4 ClipToPixels(Vec2 size) {
    return glm::translate(glm::scale(Mat4(1), Vec3(size / 2.0f, 1)), Vec3(1, 1, 0));
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

DrawState FlatState() {
    static const Shader& flat = Shader::Named("Flat");
    return {.shader = &flat};
}

// The four lines that cut a box, or a sprite, into its nine slices.
std::array<Vec2, 4> Cuts(const Rect& box, Vec2 before, Vec2 after) {
    return {box.min, box.min + before, box.max - after, box.max};
}

Rect Slice(const std::array<Vec2, 4>& cuts, int column, int row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

}  // namespace

Painter::Painter(Batcher& batcher, const Mat4& worldToClip)
    : batcher(batcher), worldToPixels(ClipToPixels(batcher.TargetBox().Size()) * worldToClip) {
    SetTransform(Mat4(1));
}

void Painter::SetTransform(const Mat4& localToWorld) {
    // Only x and y of each column are kept and nothing divides by w, so this holds for views
    // without perspective.
    const Mat4 toPixels = worldToPixels * localToWorld;
    xAxis = toPixels[0];
    yAxis = toPixels[1];
    zAxis = toPixels[2];
    origin = toPixels[3];
}

void Painter::SetClip(const std::optional<Rect>& worldBox) {
    if (!worldBox) return batcher.SetClip(std::nullopt);
    const auto toPixels = [this](Vec2 point) { return Vec2(worldToPixels * Vec4(point, 0, 1)); };
    batcher.SetClip(Rect{toPixels(worldBox->min), toPixels(worldBox->max)});
}

Rect Painter::ToPixels(const Rect& box) const {
    const Vec2 centre = ToPixels(box.Center());
    // Half the size of the upright box around the turned one. A 4 by 2 box with axes (0, 10) and
    // (-10, 0) reaches (10, 20), so it covers 20 by 40 pixels.
    const Vec2 reach = (glm::abs(xAxis * box.Width()) + glm::abs(yAxis * box.Height())) / 2.0f;
    return {centre - reach, centre + reach};
}

bool Painter::CanSee(const Rect& box) const {
    return ToPixels(box).Overlaps(batcher.Visible());
}

float Painter::PixelsPerUnit() const {
    // The longer axis decides, so that an uneven scale does not leave the image too coarse along
    // it.
    return std::max(glm::length(xAxis), glm::length(yAxis));
}

void Painter::AddQuad(const Rect& box, const TextureRegion& region, Color tint) {
    const Rect pixels = ToPixels(box);
    DrawState state = region.texture ? DrawState::Textured(region) : FlatState();
    // With full opacity, blending would give the same pixels, so it can be turned off.
    if (region.opaque && tint.a >= 1 && Area(pixels) >= LARGE_PIXELS) {
        state.blend = Blend::Replace;
        // When the quad is turned, `pixels` is larger than the quad itself and can't prove that
        // the target is covered.
        const bool upright = xAxis.y == 0 && yAxis.x == 0;
        const bool hidesAll = upright && batcher.Visible() == batcher.TargetBox() &&
                              Encloses(Grown(pixels, 0.25f), batcher.TargetBox());
        // This drops all that was gathered before, as the quad would hide it. A textured quad must
        // still be drawn on top.
        if (hidesAll) batcher.Clear(tint);
        if (hidesAll && !region.texture) return;
    }
    if (!batcher.Begin(state, pixels)) return;

    const Pixel color = Premultiplied(tint);
    const auto corner = [&](Vec2 share) {
        return batcher.Add({ToPixels(glm::mix(box.min, box.max, share)), region.At(share), color});
    };
    const std::array corners{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
    batcher.AddQuad(corners[0], corners[1], corners[2], corners[3]);
}

void Painter::FillRect(const Rect& box, Color color) {
    if (color.a <= 0) return;
    const bool large = Area(ToPixels(box)) >= LARGE_PIXELS;
    // Small fills take the atlas's white point, so they can join a batch of sprites. A fill of 200
    // by 100 pixels does; one of 160 by 160 does not.
    AddQuad(box, large ? TextureRegion{.opaque = true} : Device::Current->GetAtlas().White(),
            color);
}

void Painter::DrawTexture(const Texture& texture, const Rect& box, Color tint, const Rect& uv) {
    if (tint.a <= 0 || !CanSee(box)) return;
    const Vec2 pixels = box.Size() * Vec2(glm::length(xAxis), glm::length(yAxis));
    // Texels for each pixel; `abs` allows for a mirrored `uv`. 256 by 256 texels over 128 by 64
    // pixels give 2 and 4, and the smaller one keeps the detail.
    const Vec2 density = glm::abs(texture.Size() * uv.Size() / pixels);
    AddQuad(box, texture.Region(std::min(density.x, density.y)).Part(uv), tint);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& box, Color tint) {
    if (!sprite || tint.a <= 0 || box.Width() <= 0 || box.Height() <= 0 || !CanSee(box)) return;
    if (sprite.borders == SliceBorders{}) return DrawTexture(*sprite.texture, box, tint);

    const Vec2 before(sprite.borders.left, sprite.borders.bottom);
    const Vec2 after(sprite.borders.right, sprite.borders.top);
    // Borders of 20 and 20 in a box 30 wide give 0.75. An axis without borders gives infinity,
    // which the minimum ignores; the check for an empty box above rules out 0 / 0.
    const Vec2 room = box.Size() / (before + after);
    const float scale = std::min({1.0f, room.x, room.y});

    const auto cuts = Cuts(box, before * scale, after * scale);
    // These cuts are not scaled: borders that shrink still show all of their texels.
    const auto uvCuts = Cuts(WHOLE_TEXTURE, before / sprite.Size(), after / sprite.Size());
    const TextureRegion region = sprite.texture->Region(1 / (scale * PixelsPerUnit()));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddQuad(Slice(cuts, column, row), region.Part(Slice(uvCuts, column, row)), tint);
        }
    }
}

}  // namespace huevella
