#pragma once

#include <compare>

namespace huevella {

enum class PictureFormat : int {
    /// The catalogue's thumbnail.
    CURRENT = 0,
    /// The snapshot of how the player coloured it.
    FULL_COLOR = 1,
};

enum class DataRegion : int {
    /// A missing thumbnail is downloaded.
    Main = 0,
    /// It is not.
    Daily = 1,
};

/// Names one of a picture's two images.
struct PictureKey {
    int id = 0;
    PictureFormat format = PictureFormat::CURRENT;

    auto operator<=>(const PictureKey&) const = default;
};

}  // namespace huevella
