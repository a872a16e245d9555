#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace huevella {

enum class PeopleGender { MAN, WOMAN };

/// Somebody who asks for a picture, and praises it when it is done.
struct AvatarPeople {
    std::string name;
    Sprite avatar;
    PeopleGender gender = PeopleGender::MAN;
};

struct AvatarPeopleData {
    std::vector<AvatarPeople> avatarPeopleList;
};

}  // namespace huevella
