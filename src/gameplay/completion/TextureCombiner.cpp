/*
 * Builds the image that is shared: clear pixels turn white, then the logo is copied over the
 * picture. The work is done on bitmaps read from the textures.
 */
#include "gameplay/completion/TextureCombiner.h"

namespace huevella::TextureCombiner {
namespace {

constexpr int LOGO_MARGIN_PIXELS = 10;
constexpr Pixel PAPER_WHITE{255, 255, 255, 255};

}  // namespace

std::shared_ptr<Texture> CombineTextures(const Texture& largeTexture, const Texture& logoTexture,
                                         int offsetX, int offsetY) {
    Bitmap large = largeTexture.Read();
    const Bitmap logo = logoTexture.Read();
    // A picture 1000 wide, a logo of 200 and an offset of 10 put the logo in columns 790 to 989.
    const int left = large.width - logo.width - offsetX;
    for (int row = 0; row < logo.height; ++row) {
        for (int column = 0; column < logo.width; ++column) {
            const int x = left + column;
            const int y = offsetY + row;
            // A logo that is larger than the picture is clipped at its edges.
            const bool inside = x >= 0 && x < large.width && y >= 0 && y < large.height;
            if (inside && logo.At(column, row).a > 0) large.At(x, y) = logo.At(column, row);
        }
    }
    return std::make_shared<Texture>(std::move(large));
}

std::shared_ptr<Texture> MakeShareImage(Bitmap picture, const Texture& logoTexture) {
    for (Pixel& pixel : picture.pixels) {
        // Half-clear pixels keep their colour and alpha.
        if (pixel.a == 0) pixel = PAPER_WHITE;
    }
    return CombineTextures(Texture(std::move(picture)), logoTexture, LOGO_MARGIN_PIXELS,
                           LOGO_MARGIN_PIXELS);
}

}  // namespace huevella::TextureCombiner
