/*
 * Paints a laid out text as quads from the glyph atlas. DrawText first gives up on text that is
 * clear, tiny or out of sight, then picks a raster size, gets each glyph's image through Pack and
 * scales it back to layout units. Outlines of the whole text come first, so that none covers a
 * neighbouring letter.
 */
#include <map>
#include <tuple>

#include "engine/render/Painter.h"
#include "engine/render/device/Atlas.h"
#include "engine/render/device/Device.h"
#include "engine/render/device/Pixels.h"
#include "engine/text/Font.h"

namespace huevella {
namespace {

constexpr float SMALLEST_EM_PIXELS = 1.5f;

struct PackedGlyph {
    AtlasSlot slot;
    /// In pixels from where the baseline begins.
    Rect box;
};

const PackedGlyph& Pack(const PlacedGlyph& glyph, float emPixels, float outlinePixels) {
    static std::map<std::tuple<const Font*, unsigned, float, float>, PackedGlyph> known;
    PackedGlyph& packed = known[{glyph.font, glyph.index, emPixels, outlinePixels}];
    // `box` is written only when the image is made, and is kept beside the slot for the calls that
    // find it in the atlas.
    Device::Current->GetAtlas().Find(packed.slot, [&] {
        GlyphImage image = glyph.font->Rasterise(glyph.index, emPixels, outlinePixels);
        packed.box = Rect::FromSize(image.corner, Vec2(image.bitmap.width, image.bitmap.height));
        return std::move(image.bitmap);
    });
    return packed;
}

}  // namespace

void Painter::DrawText(const TextLayout& layout, Vec2 corner, Color tint) {
    const TextStyle& style = layout.style;
    const Rect reach = Grown({layout.bounds.min + corner, layout.bounds.max + corner}, style.size);
    const float shownPixels = style.size * PixelsPerUnit();
    if (tint.a <= 0 || shownPixels < SMALLEST_EM_PIXELS || !CanSee(reach)) return;

    const float emPixels = RasterSize(shownPixels);
    const float unitsPerTexel = style.size / emPixels;
    const bool level = xAxis.y == 0 && yAxis.x == 0 && yAxis.y != 0;

    const auto draw = [&](const PlacedGlyph& glyph, float outlinePixels, Color color) {
        Vec2 pen = corner + glyph.position;
        // Letters are sharpest with their baseline between two rows of pixels.
        const float row = ToPixels(pen).y;
        // The shift in pixels is divided by the axis to give units: with row 10.3 and an axis of 2
        // the pen moves by -0.15. Turned text has no pixel rows to match.
        if (level) pen.y += (std::round(row) - row) / yAxis.y;
        const auto& [slot, box] = Pack(glyph, emPixels, outlinePixels);
        AddQuad({pen + box.min * unitsPerTexel, pen + box.max * unitsPerTexel}, slot.region, color);
    };

    if (style.outlineWidth > 0) {
        const float outline = std::min(style.outlineWidth / unitsPerTexel, emPixels / 2);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            // Quarter pixel steps let nearly equal outlines share a cached image: 1.3 becomes
            // 1.25.
            draw(glyph, std::round(outline * 4) / 4, style.outlineColor * tint);
        }
    }
    for (const PlacedGlyph& glyph : layout.glyphs) draw(glyph, 0, glyph.color * tint);
}

}  // namespace huevella
