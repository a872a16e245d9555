/*
 * Lays out packed pictures on one white sheet for viewing side by side. Each picture's thumbnail
 * and full image are read from the packed folder, decoded, and blended into neighbouring cells,
 * three pictures to a row.
 */
#include "content/pack/ContactSheet.h"

#include "content/PackedLayout.h"
#include "content/pack/PictureImages.h"
#include "data/bundles/LevelBundle.h"
#include "engine/image/Bitmap.h"

namespace huevella {
namespace {

constexpr int CELL_PIXELS = PictureImages::THUMBNAIL_PIXELS;
constexpr int PICTURES_PER_ROW = 3;

void PutOnWhite(Bitmap& sheet, int cell, ByteView png) {
    const Bitmap image = DecodePng(png).value();
    const int columns = sheet.width / CELL_PIXELS;
    // Taken from the width but used in both directions, which centres a square image. A larger
    // image gets no margin and is cropped to the cell.
    const int margin = std::max(CELL_PIXELS - image.width, 0) / 2;
    const int left = cell % columns * CELL_PIXELS + margin;
    // The first row of cells has the highest y, and later ones go down from there.
    const int bottom = sheet.height - (cell / columns + 1) * CELL_PIXELS + margin;
    for (int y = 0; y < std::min(image.height, CELL_PIXELS); ++y) {
        for (int x = 0; x < std::min(image.width, CELL_PIXELS); ++x) {
            const Pixel pixel = image.At(x, y);
            const auto blend = [&](int channel) {
                // Lays the pixel over white: a channel of 55 with alpha 51 gives 255 - 200 * 51 /
                // 255 = 215.
                return std::uint8_t(255 - (255 - channel) * pixel.a / 255);
            };
            sheet.At(left + x, bottom + y) = {blend(pixel.r), blend(pixel.g), blend(pixel.b), 255};
        }
    }
}

}  // namespace

Bytes DrawContactSheet(const Path& packedFolder, std::span<const int> pictureIds) {
    // Rounds up, so four pictures take two rows.
    const int rows = (int(pictureIds.size()) + PICTURES_PER_ROW - 1) / PICTURES_PER_ROW;
    Bitmap sheet(2 * PICTURES_PER_ROW * CELL_PIXELS, rows * CELL_PIXELS, {255, 255, 255, 255});
    int cell = 0;
    for (int id : pictureIds) {
        const auto bundle =
            LevelBundle::Read(Files::Read(packedFolder / PackedLayout::Level(id)).value());
        // The counter moves on twice per picture, and a row has six cells, so a pair is never
        // split.
        PutOnWhite(sheet, cell++, Files::Read(packedFolder / PackedLayout::Thumbnail(id)).value());
        PutOnWhite(sheet, cell++, bundle.value().assets.at(0).level.pictureFullImage.png);
    }
    return EncodePng(sheet);
}

}  // namespace huevella
