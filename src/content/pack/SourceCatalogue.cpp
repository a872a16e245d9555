/*
 * Reads the source catalogue from JSON and converts it for the game. `FromJson` reads the pictures
 * before the categories, so that each category's entries can be checked against the full set of
 * picture ids. Both failed checks and errors of the JSON library, such as a missing key, come out
 * as a `Refusal`. `ToGameData` puts the categories into one library view and gives each picture
 * its packed paths.
 */
#include "content/pack/SourceCatalogue.h"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/PackedLayout.h"
#include "content/pack/Refusal.h"

namespace huevella {
namespace {

/// A category's names keep their order.
using Json = nlohmann::ordered_json;

constexpr int LIBRARY_VIEW_ID = 27;

/// Reads a positive id that `taken` doesn't hold yet, and adds it there.
int ClaimId(std::string_view kind, const Json& id, std::set<int>& taken) {
    // The range is checked on the JSON value, before it is converted: with a 32-bit `int`,
    // 2147483648 is refused here and not cut down to some other id.
    if (!id.is_number_integer() || id <= 0 || id > std::numeric_limits<int>::max()) {
        throw Refusal(fmt::format("{} {}: an id must be a positive whole number", kind, id.dump()));
    }
    if (!taken.insert(id.get<int>()).second)
        throw Refusal(fmt::format("{} {}: the id is repeated", kind, id.dump()));
    return id;
}

SourcePicture ReadPicture(const Json& json, std::set<int>& pictureIds) {
    // Claimed first, so that the message about the type can name the picture. Only the id and the
    // file are required; the other fields have defaults.
    const int id = ClaimId("picture", json.at("id"), pictureIds);
    const std::string type = json.value("type", "free");
    if (type != "free" && type != "ads")
        throw Refusal(fmt::format("picture {}: its type must be free or ads", id));
    return {id,
            json.at("file"),
            json.value("title", ""),
            json.value("description", ""),
            type == "ads" ? PictureType::Ads : PictureType::Free,
            json.value("version", 1)};
}

CloudCategory ReadCategory(const Json& json, std::set<int>& categoryIds,
                           const std::set<int>& pictureIds) {
    CloudCategory category{.id = ClaimId("category", json.at("id"), categoryIds)};
    for (const auto& [language, name] : json.at("name").items()) {
        category.name.emplace_back(language, name.get<std::string>());
    }
    // Puts the category in front of a refusal, as in "category 3: picture 7: the id is repeated".
    // JSON errors are not a `Refusal` and pass through without it.
    Within(fmt::format("category {}", category.id), [&] {
        // Starts empty for each category: a picture may be in several categories, but only once in
        // each.
        std::set<int> listed;
        for (const Json& entry : json.at("pictures")) {
            const int id = ClaimId("picture", entry, listed);
            if (!pictureIds.contains(id)) throw Refusal(fmt::format("there is no picture {}", id));
            category.pictureIds.push_back(id);
        }
    });
    return category;
}

}  // namespace

SourceCatalogue SourceCatalogue::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        SourceCatalogue catalogue;
        std::set<int> pictureIds;
        std::set<int> categoryIds;
        for (const Json& picture : json.at("pictures"))
            catalogue.pictures.push_back(ReadPicture(picture, pictureIds));
        for (const Json& category : json.at("categories")) {
            catalogue.categories.push_back(ReadCategory(category, categoryIds, pictureIds));
        }
        return catalogue;
    } catch (const Json::exception& error) {
        throw Refusal(error.what());
    }
}

CloudGameData SourceCatalogue::ToGameData() const {
    CloudGameData data{
        .views = {{.id = LIBRARY_VIEW_ID, .name = "Library", .categories = categories}}};
    for (const SourcePicture& picture : pictures) {
        data.pictures.push_back({.id = picture.id,
                                 .type = picture.type,
                                 .adsCount = picture.type == PictureType::Ads ? 1 : 0,
                                 .version = picture.version,
                                 .thumbnailUrl = PackedLayout::Thumbnail(picture.id),
                                 .dataUrl = PackedLayout::Level(picture.id),
                                 .title = picture.title});
    }
    return data;
}

}  // namespace huevella
