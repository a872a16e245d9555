#pragma once

namespace QuorvaneFoundation {

/// Where a banner or an MREC goes.
enum class BannerPosition {
    Top,
    Bottom,
    Center,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    CenterLeft,
    CenterRight
};

}  // namespace QuorvaneFoundation
