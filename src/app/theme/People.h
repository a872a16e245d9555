#pragma once

#include "gameplay/hud/AvatarPeopleData.h"

namespace huevella {

/// Those who ask for the pictures. Their portraits are round, with a white rim.
AvatarPeopleData AvatarCatalogue();

}  // namespace huevella
