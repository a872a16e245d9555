#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/bundles/LevelDescription.h"

namespace huevella {

/// The file in which a picture's level travels: named assets in a versioned container.
/// `OpenLevel` in LevelObject.h goes from its bytes to a level in the scene in one step.
struct LevelBundle {
    struct Asset {
        std::string name;
        LevelDescription level;

        bool operator==(const Asset&) const = default;
    };

    std::vector<Asset> assets;

    /// The bundle whose one asset is that picture's level.
    static LevelBundle Of(int pictureId, LevelDescription level);

    /// Nothing for bytes that are damaged, no bundle, or of another version of the format.
    static std::optional<LevelBundle> Read(ByteView bytes);
    Bytes Write() const;

    /// The last asset with "level_" in its name, or null.
    const Asset* LevelAsset() const;
    Asset* LevelAsset();

    bool operator==(const LevelBundle&) const = default;
};

}  // namespace huevella
