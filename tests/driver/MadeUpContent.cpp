/*
 * Builds a picture library in memory and writes it as a content folder. The adding, locking and
 * dropping calls change two lists and return the object, so they chain; WriteTo then encodes the
 * lists as a catalogue and links every picture's files to those of one shipped picture. Order
 * matters: locking and dropping act on pictures that have been added already.
 */
#include "driver/MadeUpContent.h"

#include <algorithm>
#include <stdexcept>

#include "content/PackedLayout.h"
#include "data/formats/CatalogueFile.h"
#include "data/store/DataManager.h"
#include "engine/io/Assets.h"

namespace huevella {

constexpr int MODEL_PICTURE_ID = 13563;

MadeUpContent& MadeUpContent::AddCategory(int id, std::string name, std::vector<int> pictureIds) {
    for (const int pictureId : pictureIds) {
        // A picture shared by two categories is entered once, so a lock set before the second
        // category is added stays.
        if (std::ranges::count(pictures, pictureId, &CloudPicture::id) > 0) continue;
        pictures.push_back({.id = pictureId,
                            .version = 1,
                            .thumbnailUrl = PackedLayout::Thumbnail(pictureId),
                            .dataUrl = PackedLayout::Level(pictureId),
                            .title = "Picture " + std::to_string(pictureId)});
    }
    categories.push_back({.id = id, .name = {{"en", name}}, .pictureIds = std::move(pictureIds)});
    return *this;
}

MadeUpContent& MadeUpContent::Lock(int pictureId) {
    for (CloudPicture& picture : pictures) {
        // An id that was never added matches nothing and is passed over silently.
        if (picture.id == pictureId) picture.type = PictureType::Ads;
    }
    return *this;
}

MadeUpContent& MadeUpContent::Drop(int pictureId) {
    std::erase_if(pictures, [=](const CloudPicture& picture) { return picture.id == pictureId; });
    return *this;
}

Path MadeUpContent::WriteTo(const Path& folder) const {
    const Path shipped = Assets::PathOf("content");
    for (const auto fileOf : {PackedLayout::Level, PackedLayout::Thumbnail}) {
        // The parent folder is made once, from id 0, which relies on it being the same for every
        // id.
        std::filesystem::create_directories((folder / fileOf(0)).parent_path());
        for (const CloudPicture& picture : pictures) {
            // This throws if the link exists, so the folder must not hold an earlier library.
            std::filesystem::create_symlink(shipped / fileOf(MODEL_PICTURE_ID),
                                            folder / fileOf(picture.id));
        }
    }
    const CloudView library{.id = DataManager::HOME_VIEW, .categories = categories};
    const CloudGameData catalogue{.views = {library}, .pictures = pictures};
    if (!Files::Write(folder / PackedLayout::CATALOGUE, EncodeCatalogue(catalogue))) {
        throw std::runtime_error("The catalogue can't be written to " + folder.string());
    }
    return folder;
}

}  // namespace huevella
