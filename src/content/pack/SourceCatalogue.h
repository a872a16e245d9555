#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/Catalogue.h"

namespace huevella {

struct SourcePicture {
    int id = 0;
    /// Below the source folder.
    std::string file;
    std::string title;
    std::string description;
    PictureType type = PictureType::Free;
    int version = 1;
};

/// What catalogue.json says.
struct SourceCatalogue {
    std::vector<CloudCategory> categories;
    std::vector<SourcePicture> pictures;

    /// Throws a `Refusal` for bad JSON, a repeated id, or a category that lists an unknown picture.
    static SourceCatalogue FromJson(std::string_view json);

    /// The catalogue for the game, with the categories as its library and no address prefix yet.
    CloudGameData ToGameData() const;
};

}  // namespace huevella
