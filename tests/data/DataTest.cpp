/*
 * Gives the data tests a stage of their own: content comes from a temporary folder, and the
 * service is a loopback server whose address is laid over the settings. A test first ships files
 * or publishes a catalogue and then launches the store, whose start-up load fetches what is served
 * by then. Launch and Settle run frames until the load or the work is done.
 */
#include "data/DataTest.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/formats/BuiltInFiles.h"
#include "data/formats/CatalogueFile.h"
#include "data/service/APIRestClient.h"
#include "engine/async/MainThread.h"
#include "engine/image/Bitmap.h"
#include "engine/io/Assets.h"
#include "engine/io/Settings.h"
#include "engine/scene/SceneObject.h"

namespace huevella {

Bytes PngOfWidth(int width) {
    return EncodePng(Bitmap(width, 2));
}

void WriteFile(const Path& path, ByteView contents) {
    // A failed assertion returns from this helper alone: the test is marked as failed, but its
    // caller carries on.
    ASSERT_TRUE(Files::Write(path, contents));
}

void DataTest::SetUp() {
    EngineTest::SetUp();
    Assets::Redirect(CONTENT_ASSETS, builtIn.Get());
    Settings::Overlay({{"service", {{"url", server.Url()}, {"secret", "open-sesame"}}}});
    SceneObject::Create().Add<APIRestClient>();
}

CloudGameData DataTest::CatalogueOf(const std::vector<int>& ids) const {
    CloudGameData catalogue{.prefixURL = server.Url("/")};
    catalogue.views = {
        {.id = DataManager::HOME_VIEW, .categories = {{.id = 1, .pictureIds = ids}}}};
    for (const int id : ids) {
        // These addresses are relative to prefixURL, which ends in a slash, so picture 1 is
        // fetched from "/level1".
        catalogue.pictures.push_back({.id = id,
                                      .thumbnailUrl = fmt::format("thumbnail{}", id),
                                      .dataUrl = fmt::format("level{}", id)});
    }
    return catalogue;
}

void DataTest::Publish(const CloudGameData& catalogue) {
    server.Serve(VIEW_URLS, nlohmann::json{{"url", server.Url(CATALOGUE_PATH)}}.dump());
    server.Serve(CATALOGUE_PATH, EncodeCatalogue(catalogue));
}

void DataTest::ShipThumbnails(const std::vector<int>& ids, const std::string& marker) {
    CachedPictureBinarySegments list{.dataUrl = marker};
    Bytes blob;
    for (const int id : ids) {
        const Bytes png = PngOfWidth(id);
        // The index is taken before the bytes are appended, so it is where this PNG begins: PNGs
        // of 70 and 80 bytes give (0, 70) and (70, 80).
        list.segments.push_back({.id = id, .index = std::ssize(blob), .length = std::ssize(png)});
        blob.insert(blob.end(), png.begin(), png.end());
    }
    WriteFile(builtIn / BUILT_IN_SEGMENTS_FILE, EncodeSegmentList(list));
    WriteFile(builtIn / BUILT_IN_THUMBNAILS_FILE, blob);
}

void DataTest::Launch() {
    const Owner launch;
    bool isLoaded = false;
    store.RegisterLoadDataListener({launch, [&] { isLoaded = true; }});
    store.Initialize();
    ASSERT_TRUE(RunUntil([&] { return isLoaded; }));
}

void DataTest::LaunchWith(const CloudGameData& catalogue) {
    Publish(catalogue);
    Launch();
}

void DataTest::Settle() {
    constexpr int QUIET_FRAMES = 5;
    int quiet = 0;
    ASSERT_TRUE(RunUntil([&] {
        // One busy frame starts the count again. It takes six quiet checks in a row to end, which
        // leaves room for work that a finished piece sets off a little later.
        quiet = OutstandingWork::Any() ? 0 : quiet + 1;
        return quiet > QUIET_FRAMES;
    }));
}

}  // namespace huevella
