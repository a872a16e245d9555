/*
 * Maps a picture's id and format to a PNG file below the data folder, and reads and writes those
 * files. The thumbnail and the snapshot share a file name, such as `12.png`, and differ only in
 * their folder. The methods are static and use no member of the store, which lets worker tasks
 * elsewhere call the path and thumbnail methods.
 */
#include "data/store/DataManager.h"
#include "data/util/Helper.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Application.h"

namespace huevella {

Path DataManager::THUMBNAIL_PATH() {
    return Application::DataFolder() / "pictures" / "current";
}

Path DataManager::FULL_COLOR_PATH() {
    return Application::DataFolder() / "pictures" / "fullColor";
}

Path DataManager::ThumbnailPathForId(int id) {
    return THUMBNAIL_PATH() / fmt::format("{}.png", id);
}

Path DataManager::FullColorPathForId(int id) {
    return FULL_COLOR_PATH() / fmt::format("{}.png", id);
}

// Any format other than `CURRENT` leads to the snapshot's folder.
Path DataManager::GetPathByKey(PictureKey key) {
    return key.format == PictureFormat::CURRENT ? ThumbnailPathForId(key.id)
                                                : FullColorPathForId(key.id);
}

bool DataManager::IsFileExistsByKey(PictureKey key) {
    return Files::Exists(GetPathByKey(key));
}

bool DataManager::IsOriginalBinaryDataPictureExists(int pictureId) {
    return Files::Exists(ThumbnailPathForId(pictureId));
}

// Called from worker tasks, so it must stay free of the store's state.
void DataManager::SavePictureBinaryData(int pictureId, ByteView binaryData) {
    Helper::WriteBytes(ThumbnailPathForId(pictureId), binaryData);
}

void DataManager::SaveCurrentBinaryDataForPicture(int pictureId, ByteView currentData) {
    // Unlike a thumbnail, the player's own colouring can't be fetched again.
    Helper::WriteBytes(FullColorPathForId(pictureId), currentData, Files::Durability::Synced);
}

void DataManager::SaveFullColorPictureTexture(int pictureId, const Texture& texture2D) {
    // Reading back and encoding the texture happen on the calling thread, before the write.
    SaveCurrentBinaryDataForPicture(pictureId, EncodePng(texture2D.Read()));
}

Sprite DataManager::LoadFullPictureImageFromFile(int id) {
    const Path path = FullColorPathForId(id);
    const auto png = Files::Read(path);
    // Only a file that can't be read is logged below; bytes that were read go straight to the
    // decoder.
    if (png) return {.texture = Texture::FromPng(*png)};
    Log::Error("File not found at path: {}", path.string());
    return {};
}

std::shared_ptr<Texture> DataManager::GetTexture2DByBytes(ByteView bytes) {
    return Helper::CreateTextureFromBytes(bytes);
}

}  // namespace huevella
