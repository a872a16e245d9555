/*
 * Packs images onto shelves, which are rows on large square pages, and hands out where they lie.
 * Find compares a slot's edition with the atlas's own and calls Pack when they differ. BeginFrame
 * starts a new edition when there is more than one page and the present edition has lasted long
 * enough; that makes all slots out of date at once.
 */
#include "engine/render/device/Atlas.h"

#include "engine/render/device/Pixels.h"

namespace huevella {
namespace {

constexpr int PAGE_SIDE = 2048;
constexpr int SHELF_STEP = 8;
// A screen that really needs two pages must not pack them anew in every frame.
constexpr int LEAST_FRAMES_IN_EDITION = 300;

constexpr float LARGEST_EXACT_PIXELS = 48;
constexpr float LARGEST_RASTER_PIXELS = 256;
constexpr float SIZES_PER_DOUBLING = 4;

// Counted for the process, so that a slot of an earlier device is out of date too.
std::uint64_t NextEdition() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Atlas::Atlas() : edition(NextEdition()) {}

TextureRegion Atlas::White() {
    const auto make = [] { return Bitmap(2, 2, {255, 255, 255, 255}); };
    // The point lies where the four white texels meet, so smooth filtering blends white with
    // white.
    return Find(white, make).Part(Rect::At({0.5f, 0.5f}));
}

void Atlas::BeginFrame() {
    framesInEdition = std::min(framesInEdition + 1, LEAST_FRAMES_IN_EDITION);
    if (pages.size() <= 1 || framesInEdition < LEAST_FRAMES_IN_EDITION) return;
    // The first page is kept and overwritten, which saves making a new one.
    pages.resize(1);
    shelves.clear();
    edition = NextEdition();
    framesInEdition = 0;
}

TextureRegion Atlas::Pack(const Bitmap& image) {
    const Bitmap padded = Extruded(image);
    Shelf& shelf = ShelfFor({padded.width, padded.height});
    const Vec2i corner(shelf.used, shelf.bottom);
    shelf.used += padded.width;

    DeviceTexture& page = *pages[shelf.page];
    page.Upload(padded, corner);
    // Skips the one-pixel rim that Extruded added. An image packed at (0, 0) starts at 1/2048, and
    // filtering at its edge meets its own colours, not a neighbour's.
    const Rect uv = Rect::FromSize(Vec2(corner + 1) / float(PAGE_SIDE),
                                   Vec2(image.width, image.height) / float(PAGE_SIDE));
    return {page.Name(), uv, IsOpaque(image)};
}

Atlas::Shelf& Atlas::ShelfFor(Vec2i size) {
    // Rounds up to a full step: 21 becomes 24.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    for (Shelf& shelf : shelves) {
        // A shelf may be up to half as high again, which limits the waste: an image of height 24
        // fits shelves from 24 to 36.
        const bool suits = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (suits && shelf.used + size.x <= PAGE_SIDE) return shelf;
    }

    Shelf next{0, 0, height};
    if (!shelves.empty()) {
        next = {shelves.back().page, shelves.back().bottom + shelves.back().height, height};
    }
    if (next.bottom + height > PAGE_SIDE) next = {next.page + 1, 0, height};
    if (next.page == std::ssize(pages)) {
        pages.push_back(std::make_unique<DeviceTexture>(Vec2i(PAGE_SIDE), Filter::Smooth));
    }
    // The reference holds until the next shelf is added, so Pack uses it at once.
    return shelves.emplace_back(next);
}

float RasterSize(float pixels) {
    // Small sizes go to the nearest half pixel: 20.3 becomes 20.5.
    if (pixels <= LARGEST_EXACT_PIXELS) return std::max(1.0f, std::round(pixels * 2) / 2);
    // Larger ones go up to the next quarter of a doubling: 100 gives step 27 and so 108.
    const float step = std::ceil(std::log2(pixels) * SIZES_PER_DOUBLING);
    return std::min(LARGEST_RASTER_PIXELS, std::round(std::exp2(step / SIZES_PER_DOUBLING)));
}

}  // namespace huevella
