/*
 * Times how long the store takes to load a large game from disk. A made-up catalogue and a
 * progress file are encoded and written once to a temporary folder, then each pass loads both
 * through the one DataManager and builds its data. The data folder is set before the two paths are
 * asked for, and both files are written before the loop starts.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "data/formats/CatalogueFile.h"
#include "data/formats/ProgressFile.h"
#include "data/store/DataManager.h"
#include "engine/runtime/Application.h"
#include "support/TemporaryFolder.h"

namespace huevella {
namespace {

constexpr int PICTURES = 20'000;
constexpr int CATEGORIES = 40;
constexpr int PROGRESS_RECORDS = 5'000;

CloudGameData LargeCatalogue() {
    CloudGameData catalogue{.views = {{.id = DataManager::HOME_VIEW}},
                            .prefixURL = "https://pictures.example/"};
    auto& categories = catalogue.views[0].categories;
    for (int id = 1; id <= CATEGORIES; ++id) {
        categories.push_back({.id = id, .name = {{"en", fmt::format("Category {}", id)}}});
    }
    for (int id = 1; id <= PICTURES; ++id) {
        // Ids that divide by 5 become Ads pictures, 4,000 of the 20,000, and the rest are Free.
        catalogue.pictures.push_back({.id = id,
                                      .type = id % 5 == 0 ? PictureType::Ads : PictureType::Free,
                                      .version = 1,
                                      .thumbnailUrl = fmt::format("thumbnails/{}.png", id),
                                      .dataUrl = fmt::format("levels/{}.assetbundle", id),
                                      .title = fmt::format("Picture {}", id)});
        // The remainder is a position, not a category id: picture 1 lands in categories[1], whose
        // id is 2, and picture 40 in categories[0]. Each category gets 500 pictures.
        categories[id % CATEGORIES].pictureIds.push_back(id);
    }
    return catalogue;
}

GameStorage LongProgress() {
    GameStorage progress;
    for (int i = 1; i <= PROGRESS_RECORDS; ++i) {
        // As 20,000 / 5,000 = 4, the records take the ids 4, 8 and so on up to 20,000, all of them
        // in the catalogue.
        PictureData record(i * (PICTURES / PROGRESS_RECORDS));
        record.isModified = record.isUnlocked = true;
        // Every third record stays unfinished, which leaves 3,334 completed.
        record.isCompleted = i % 3 != 0;
        record.lastModified = record.lastModified - std::chrono::hours(i);
        progress.pictureDataDict.Set(record.id, record);
    }
    return progress;
}

/// Reads, verifies, builds and rewrites both files. Its processor time leaves out the wait for the
/// disk.
void LoadLargeCatalogue(benchmark::State& state) {
    const TemporaryFolder folder;
    Application::SetEnvironment({.dataFolder = folder.Get()});
    if (!Files::Write(DataManager::CLOUD_MAIN_STORAGE_LOCAL_PATH(),
                      EncodeCatalogue(LargeCatalogue())) ||
        !Files::Write(DataManager::GAME_STORAGE_LOCAL_PATH(), EncodeProgress(LongProgress()))) {
        return state.SkipWithError("Cannot write the files");
    }

    DataManager& store = DataManager::Instance();
    for (auto _ : state) {
        store.LoadCloudStorageIfNotExists();
        store.LoadGameStorageIfNotExists();
        store.BuildData();
    }
    state.counters["completed"] = store.CompletedPictureIndexedSet().Count();
}
BENCHMARK(LoadLargeCatalogue);

}  // namespace
}  // namespace huevella
