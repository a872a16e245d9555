#pragma once

#include <string>
#include <vector>

#include "data/records/Catalogue.h"
#include "engine/io/Files.h"

namespace huevella {

/// A library of any shape, for the game's `content` option. Every picture in it is the first
/// picture under another id, so it does not change with what is shipped.
class MadeUpContent {
public:
    /// Adds the category, and those of its pictures that are new as free ones.
    MadeUpContent& AddCategory(int id, std::string name, std::vector<int> pictureIds);
    /// Puts the picture behind a rewarded ad.
    MadeUpContent& Lock(int pictureId);
    /// Takes the picture out of the catalogue, and leaves its id in its category.
    MadeUpContent& Drop(int pictureId);

    /// Makes the folder, and gives it back.
    Path WriteTo(const Path& folder) const;

private:
    std::vector<CloudCategory> categories;
    std::vector<CloudPicture> pictures;
};

}  // namespace huevella
