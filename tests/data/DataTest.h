#pragma once

#include <gmock/gmock.h>

#include "data/store/DataManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace huevella {

constexpr const char* VIEW_URLS = "/v4/games/cn/view-urls";
constexpr const char* CATALOGUE_PATH = "/catalogue.bin";

/// A PNG whose width tells it from the others.
Bytes PngOfWidth(int width);

void WriteFile(const Path& path, ByteView contents);

/// The store with its client, a scripted service and an empty folder of built-in data.
class DataTest : public EngineTest {
protected:
    void SetUp() override;

    /// Free pictures with these ids, all in the library's category 1, served by `server`.
    CloudGameData CatalogueOf(const std::vector<int>& ids) const;
    void Publish(const CloudGameData& catalogue);
    /// Ships the game with thumbnails of these pictures, each as wide as its id.
    void ShipThumbnails(const std::vector<int>& ids, const std::string& marker);

    /// Runs the start-up load to its end. A second call stands for a second launch.
    void Launch();
    void LaunchWith(const CloudGameData& catalogue);
    /// Runs frames until no download or file work is left.
    void Settle();

    LoopbackServer server;
    TemporaryFolder builtIn;
    DataManager& store = DataManager::Instance();
    Owner owner;
};

}  // namespace huevella
