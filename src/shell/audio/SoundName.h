#pragma once

namespace huevella {

/// The keys of the music and effect tables.
enum class SoundName {
    MUSIC_1 = 0,
    MUSIC_2 = 1,
    MUSIC_3 = 2,
    MUSIC_4 = 3,
    SFX_BUTTON_1 = 10,
    SFX_PICTURE_CLICK = 11,
    SFX_SELECT_COLOR = 12,
    SFX_CONFIRM_COLOR = 13,
    SFX_COLOR_COMPLETED = 14,
    SFX_LINE_COMPLETED = 15,
    SFX_NEW_PEN = 16,
    SFX_GAME_COMPLETE = 17,
    SFX_POPUP_SHOW = 30,
};

}  // namespace huevella
