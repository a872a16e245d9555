#include "app/Registry.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"

namespace huevella {

void RegisterScenesAndTemplates() {
    Scenes::Register("Loading", [] {});
}

}  // namespace huevella
