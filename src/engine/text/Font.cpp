/*
 * Reads font faces through FreeType and gives out measures and glyph images. GlyphOf measures a
 * character at its first use and keeps the result. The Glyph names the font it came from, which
 * may be the fallback, and Rasterise has to be called on that font because the index means nothing
 * in another face.
 */
#include "engine/text/Font.h"

#include <stdexcept>

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/io/Assets.h"

namespace huevella {
namespace {

FT_Library Library() {
    static const auto library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made)) throw std::runtime_error("FreeType does not start");
        // Held for its deleter. A font asks for the library while it is being built, so the
        // library is complete before any static font and is destroyed after it.
        return std::shared_ptr<FT_LibraryRec_>(made, FT_Done_FreeType);
    }();
    return library.get();
}

const Font& Fallback() {
    static const Font font("DejaVuSans-Bold.ttf");
    return font;
}

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(Library(), &stroker)) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Takes the outer border and replaces the glyph with it, freeing the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const int width = static_cast<int>(glyph.bitmap.width);
    const int rows = static_cast<int>(glyph.bitmap.rows);
    GlyphImage image{Bitmap(width + 2, rows + 2), Vec2(glyph.left - 1, glyph.top - rows - 1)};
    for (int row = 0; row < rows; ++row) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t ink = glyph.bitmap.buffer[row * glyph.bitmap.pitch + x];
            // FreeType's rows run from the top down here, the image's from the bottom up. With 3
            // rows, row 0 goes to y = 3 and row 2 to y = 1, inside the margin.
            image.bitmap.At(x + 1, rows - row) = {ink, ink, ink, ink};
        }
    }
    return image;
}

}  // namespace

const Font& Font::Of(FontWeight weight) {
    static const Font fonts[] = {Font("Quicksand-Medium.ttf"), Font("Quicksand-Bold.ttf")};
    return fonts[static_cast<int>(weight)];
}

Font::Font(std::string_view name)
    : file(Assets::Read(fmt::format("fonts/{}", name)).value_or(Bytes{})) {
    // FreeType reads from `file` without copying it, so the bytes must outlive the face. A missing
    // asset becomes empty bytes and ends in the same exception.
    if (FT_New_Memory_Face(Library(), file.data(), std::ssize(file), 0, &face)) {
        throw std::runtime_error(fmt::format("The font {} cannot be read", name));
    }
}

Font::~Font() {
    FT_Done_Face(face);
}

float Font::Ascent() const {
    return float(face->ascender) / float(face->units_per_EM);
}

float Font::LineHeight() const {
    // The descender is normally negative, so subtracting it adds the part below the baseline.
    return float(face->ascender - face->descender) / float(face->units_per_EM);
}

const Glyph& Font::GlyphOf(char32_t character) const {
    auto found = glyphs.find(character);
    // References into an unordered_map stay good when it grows, so callers may hold on to the
    // glyph.
    if (found == glyphs.end()) found = glyphs.emplace(character, Measure(character)).first;
    return found->second;
}

Glyph Font::Measure(char32_t character) const {
    const unsigned index = FT_Get_Char_Index(face, character);
    // The fallback itself keeps index 0, the missing glyph, which ends the recursion.
    if (index == 0 && this != &Fallback()) return Fallback().GlyphOf(character);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {this, index, float(advance) / float(face->units_per_EM)};
}

GlyphImage Font::Rasterise(unsigned index, float emPixels, float outlinePixels) const {
    GlyphImage image{Bitmap(1, 1)};
    FT_Glyph glyph = nullptr;
    // At 72 dots an inch a point is a pixel, so the size goes in as pixels.
    if (FT_Set_Char_Size(face, 0, ToFixed(emPixels), 72, 72) ||
        FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->glyph, &glyph)) {
        return image;
    }
    if (outlinePixels > 0) Grow(glyph, outlinePixels);
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true)) {
        image = ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return image;
}

}  // namespace huevella
