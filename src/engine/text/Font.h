#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/core/Bytes.h"
#include "engine/image/Bitmap.h"
#include "engine/text/TextLayout.h"

struct FT_FaceRec_;

namespace huevella {

struct Glyph {
    const Font* font;
    unsigned index;
    /// In ems.
    float advance;
};

/// A glyph in white, premultiplied, with a clear margin.
struct GlyphImage {
    Bitmap bitmap;
    /// Its bottom left corner, in pixels from where the baseline begins.
    Vec2 corner{};
};

/// One face from the assets. Its measures are in ems.
class Font {
public:
    /// Read once and kept.
    static const Font& Of(FontWeight weight);

    explicit Font(std::string_view name);
    Font(const Font&) = delete;
    ~Font();

    float Ascent() const;
    float LineHeight() const;

    /// A character that this face lacks comes from a fallback face.
    const Glyph& GlyphOf(char32_t character) const;

    /// With an outline it is the glyph grown by that much, to be drawn behind the plain one.
    GlyphImage Rasterise(unsigned index, float emPixels, float outlinePixels) const;

private:
    Glyph Measure(char32_t character) const;

    Bytes file;
    FT_FaceRec_* face = nullptr;
    mutable std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace huevella
