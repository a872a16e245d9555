#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace huevella {

/// Decides which cameras see an object.
enum class Layer { Default, UI, Picture };

/// The layer with that name, as spelled above.
std::optional<Layer> LayerNamed(std::string_view name);

using LayerMask = std::uint32_t;
constexpr LayerMask ALL_LAYERS = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) {
    return LayerMask{1} << static_cast<int>(layer);
}

/// The coarsest step of the drawing order; later ones lie on top.
enum class SortingLayer { Default, UI, Popup };

}  // namespace huevella
