/*
 * Replays one text object as a short-lived word: it picks a text and a look, places the word
 * upright in scale and opacity, then lets tweens swell, lift and fade it. The object is reused, so
 * Show sets back what an earlier run left behind and stops its tweens before starting new ones.
 */
#include "gameplay/hud/PraiseWord.h"

#include <array>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tween.h"

namespace huevella {
namespace {

constexpr std::array EMOTION_TEXTS{"Amazing", "Great", "Good",    "Like",
                                   "Nice",    "Wow",   "Awesome", "Cool"};
constexpr int SORTING_ORDER = 200;
constexpr float MAX_TILT_DEGREES = 20;
constexpr float SWELL = 1.1f;
constexpr float SWELL_SECONDS = 0.3f;
constexpr float RISE_UNITS = 2;
constexpr float RISE_SECONDS = 1;
constexpr float FADE_DELAY_SECONDS = 0.35f;
constexpr float FADE_SECONDS = 1;

}  // namespace

void PraiseWord::Show(Vec2 position) {
    WorldText& text = *emotionTMP;
    text.SetText(Random::Pick(EMOTION_TEXTS));
    text.SetStyle(Random::Pick(materialPresetList));
    text.sortingOrder = SORTING_ORDER;
    text.alpha = 1;

    // It leans the way it drifts.
    const float drift = Random::Float(-1, 1);
    SceneObject& word = text.Object();
    word.SetActive(true);
    word.SetLocalScale(1);
    word.SetPosition({position, 0});
    // One random number steers both: a drift of 0.5 moves the word half a unit along x and turns
    // it by -10 degrees.
    word.SetAngles({0, 0, -drift * MAX_TILT_DEGREES});

    StopTweens(word);
    StopTweens(text);
    ScaleTo(word, SWELL, SWELL_SECONDS);
    MoveTo(word, {position + Vec2(drift, RISE_UNITS), 0}, RISE_SECONDS);
    // The fade ends after 1.35 seconds, so the word has already stopped rising at 1.
    FadeTo(text, 0, FADE_SECONDS).WithDelay(FADE_DELAY_SECONDS);
}

}  // namespace huevella
