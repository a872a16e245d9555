/*
 * Pauses and resumes the shared music around an ad, and does nothing while there is no
 * SoundManager.
 */
#include "services/ads/MusicBreak.h"

#include <utility>

#include "shell/audio/SoundManager.h"

namespace huevella {

void MusicBreak::MarkPosition() {
    if (SoundManager::Instance) SoundManager::Instance->SetMusicPlaybackTime();
}

void MusicBreak::Begin() {
    isPause = true;
    if (SoundManager::Instance) SoundManager::Instance->PauseMusic();
}

void MusicBreak::End() {
    // The exchange clears the flag, so a second End does not resume the music again.
    if (std::exchange(isPause, false) && SoundManager::Instance) {
        SoundManager::Instance->ContinueMusic();
    }
}

}  // namespace huevella
