#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace huevella {

/// The catalogue file tells a text that is left out from an empty one.
using OptionalText = std::optional<std::string>;

enum class PictureType : int {
    Free = 0,
    /// Locked until a rewarded ad has been watched.
    Ads = 1,
};

enum class CollectionType : int { Free = 0, Ads = 1, Vip = 2 };

template <class T>
concept IPicture = requires(const T& picture) {
    { picture.Id() } -> std::same_as<int>;
};

template <class T>
concept ICloudPicture = requires(const T& picture) {
    { picture.Type() } -> std::same_as<PictureType>;
    { picture.AdsCount() } -> std::same_as<int>;
    { picture.Version() } -> std::same_as<int>;
    { picture.ThumbnailUrl() } -> std::same_as<std::string>;
    { picture.DataUrl() } -> std::same_as<std::string>;
    { picture.Title() } -> std::same_as<std::string>;
};

/// A picture as the catalogue lists it. Its getters read a missing text as an empty one.
struct CloudPicture {
    int id = 0;
    PictureType type = PictureType::Free;
    int adsCount = 0;
    /// The version of its level bundle.
    int version = 0;
    /// Both addresses follow the catalogue's `prefixURL`.
    OptionalText thumbnailUrl;
    OptionalText dataUrl;
    OptionalText title;

    int Id() const { return id; }
    PictureType Type() const { return type; }
    int AdsCount() const { return adsCount; }
    int Version() const { return version; }
    std::string ThumbnailUrl() const { return thumbnailUrl.value_or(""); }
    std::string DataUrl() const { return dataUrl.value_or(""); }
    std::string Title() const { return title.value_or(""); }

    bool operator==(const CloudPicture&) const = default;
};
static_assert(IPicture<CloudPicture> && ICloudPicture<CloudPicture>);

/// Language codes with the name in that language, in the catalogue's order.
using LocalisedNames = std::vector<std::pair<std::string, OptionalText>>;

struct CloudCategory {
    int id = 0;
    LocalisedNames name;
    int adsCount = 0;
    CollectionType type = CollectionType::Free;
    /// Anything but 0 keeps it out of the library.
    int isBonus = 0;
    OptionalText iconUrl;
    /// In the order they are shown.
    std::vector<int> pictureIds;

    /// The name to show, in capitals: the English one, else the first, else the word for "NEW".
    std::string Name() const;

    bool operator==(const CloudCategory&) const = default;
};

/// A list of categories. The one with the id `DataManager::HOME_VIEW` is the library.
struct CloudView {
    int id = 0;
    OptionalText name;
    OptionalText shuffleLastDate;
    std::vector<int> shufflePictures;
    std::vector<CloudCategory> categories;

    bool operator==(const CloudView&) const = default;
};

/// The whole catalogue.
struct CloudGameData {
    std::vector<CloudView> views;
    std::vector<CloudPicture> pictures;
    OptionalText prefixURL;

    bool IsEmpty() const { return views.empty() && pictures.empty(); }
    bool operator==(const CloudGameData&) const = default;
};

struct CloudStorage {
    std::optional<CloudGameData> mainGameData;
};

/// The service's answer to where the present catalogue lies.
struct URLCachedInfo {
    std::string url;
};

}  // namespace huevella
