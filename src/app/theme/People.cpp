/*
 * Builds the list of avatars afresh at each call, pairing every name with a portrait sprite and a
 * gender, in the order written here.
 */
#include "app/theme/People.h"

namespace huevella {

AvatarPeopleData AvatarCatalogue() {
    return {{
        {"Mia", LoadSprite("avatars/mia"), PeopleGender::WOMAN},
        {"Leo", LoadSprite("avatars/leo"), PeopleGender::MAN},
        {"Amara", LoadSprite("avatars/amara"), PeopleGender::WOMAN},
        {"Kenji", LoadSprite("avatars/kenji"), PeopleGender::MAN},
        {"Grandma Rosa", LoadSprite("avatars/rosa"), PeopleGender::WOMAN},
        {"Omar", LoadSprite("avatars/omar"), PeopleGender::MAN},
    }};
}

}  // namespace huevella
