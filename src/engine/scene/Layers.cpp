/*
 * Turns a layer's exact name, case included, into its value; other names give an empty optional.
 */
#include "engine/scene/Layers.h"

namespace huevella {

std::optional<Layer> LayerNamed(std::string_view name) {
    if (name == "Default") return Layer::Default;
    if (name == "UI") return Layer::UI;
    if (name == "Picture") return Layer::Picture;
    return {};
}

}  // namespace huevella
