/*
 * Reads and writes the two local stores, the catalogue and the player's progress, as encoded
 * bytes. Empty bytes carry the state between the steps: on reading they mean no data yet, on
 * writing they mean that nothing may be written. A damaged catalogue is simply replaced by an
 * empty one, but damaged progress must be moved aside before `mayWriteGameStorage` lets a save
 * touch its path.
 */
#include "data/formats/CatalogueFile.h"
#include "data/formats/ProgressFile.h"
#include "data/store/DataManager.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "platform/firebase/Crashlytics.h"

namespace huevella {
namespace {

/// After a failure the old file is still there, and the next save tries again.
void WriteUnlessEmpty(const Path& path, ByteView bytes, Files::Durability durability) {
    if (!bytes.empty()) std::ignore = Files::Write(path, bytes, durability);
}

}  // namespace

Path DataManager::GAME_STORAGE_LOCAL_PATH() {
    return Application::DataFolder() / "GameStorageData.bin";
}

Path DataManager::CLOUD_MAIN_STORAGE_LOCAL_PATH() {
    return Application::DataFolder() / "CloudMainStorageData.bin";
}

Bytes DataManager::LoadStorageFlatBuffer(const Path& path) {
    return Files::Read(path).value_or(Bytes());
}

std::optional<CloudGameData> DataManager::DeserializeMainCloudStorage(ByteView data) {
    return data.empty() ? CloudGameData() : DecodeCatalogue(data);
}

std::optional<GameStorage> DataManager::DeserializeGameStorage(ByteView data) {
    return data.empty() ? GameStorage() : DecodeProgress(data);
}

void DataManager::LoadCloudStorageIfNotExists() {
    const Bytes bytes = LoadStorageFlatBuffer(CLOUD_MAIN_STORAGE_LOCAL_PATH());
    // Even an empty result sets the optional, which opens the way for `SaveCloudStorage`. The
    // tables are emptied too, so `BuildData` has to follow.
    ReplaceCatalogue(DeserializeMainCloudStorage(bytes).value_or(CloudGameData()));
}

void DataManager::LoadGameStorageIfNotExists() {
    const Path path = GAME_STORAGE_LOCAL_PATH();
    const Bytes bytes = LoadStorageFlatBuffer(path);
    auto progress = DeserializeGameStorage(bytes);
    // Missing and unreadable files both come back as empty bytes, and only the existence check
    // tells them apart. No file means a new player and no damage; a file that exists but yields
    // zero bytes counts as damaged, although decoding gave valid empty data.
    const bool isDamaged = !progress || (bytes.empty() && Files::Exists(path));

    gameStorage = std::move(progress).value_or(GameStorage());
    // The file is moved only when it is damaged. If the move fails, the flag stays false and saves
    // leave the player's file untouched for the rest of the run.
    mayWriteGameStorage = !isDamaged || Files::SetAside(path);
    if (isDamaged) {
        Log::Warning("The progress file can't be read. {}",
                     mayWriteGameStorage ? "It was set aside." : "It is left as it is.");
    }
}

Bytes DataManager::FlatBufferSerializeMainCloudStorage() const {
    platform::Crashlytics::Instance().SetCustomKey("FlatBufferSerializeMainCloudStorage", "Start");
    return cloudStorage.mainGameData ? EncodeCatalogue(*cloudStorage.mainGameData) : Bytes();
}

Bytes DataManager::FlatBufferSerializeGameStorage() const {
    platform::Crashlytics::Instance().SetCustomKey("FlatBufferSerializeGameStorage", "Start");
    // Without this check, a save after a failed move would overwrite the old progress with the
    // blank one in memory.
    return mayWriteGameStorage ? EncodeProgress(gameStorage) : Bytes();
}

void DataManager::SaveCloudStorage() {
    if (cloudStorage.mainGameData) SaveMainCloudStorageFlatBuffer();
}

void DataManager::SaveGameStorage() {
    if (mayWriteGameStorage) SaveGameStorageFlatBuffer();
}

void DataManager::SaveMainCloudStorageFlatBuffer() {
    WriteUnlessEmpty(CLOUD_MAIN_STORAGE_LOCAL_PATH(), FlatBufferSerializeMainCloudStorage(),
                     Files::Durability::Atomic);
}

// The catalogue can come from the service or the built-in data again, but the progress has no
// other source here, hence the different durability.
void DataManager::SaveGameStorageFlatBuffer() {
    WriteUnlessEmpty(GAME_STORAGE_LOCAL_PATH(), FlatBufferSerializeGameStorage(),
                     Files::Durability::Synced);
}

}  // namespace huevella
