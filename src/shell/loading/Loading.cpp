/*
 * Starts the data store and sends the player on along one of two routes while a line is drawn.
 * `Open` runs from `OnStart` and sets the store going, and the store calls `LoadScene`, which
 * picks the route. Each route draws the line in timed steps, finishes it frame by frame, and hands
 * its last step to the app-open gate. The drawing routines share `points` and `currentPointIndex`,
 * so each goes on where the one before it stopped and they must run in turn.
 */
#include "shell/loading/Loading.h"

#include "QuorvaneFoundation/Ads/AdsMediationController.h"
#include "QuorvaneFoundation/Firebase/FirebaseManager.h"
#include "data/bundles/PictureAssetBundleController.h"
#include "data/state/GameData.h"
#include "data/state/StringConstants.h"
#include "data/store/DataManager.h"
#include "engine/core/Log.h"
#include "engine/geometry/Spline.h"
#include "engine/runtime/Application.h"
#include "engine/shapes/Polyline.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/ShowAOAController.h"
#include "services/config/RemoteConfigManager.h"
#include "shell/audio/SoundManager.h"

namespace huevella {
namespace {

constexpr int FRAME_RATE = 60;
constexpr float SAMPLE_STEP = 0.01f;
constexpr std::size_t SAMPLES_PER_DOT = 5;
constexpr float LINE_THICKNESS = 0.1f;
constexpr float STEP_SECONDS = 0.01f;
constexpr float INTRO_SECONDS = 1.25f;
constexpr float LOGO_RESTING_Y = -120;

// Shares of the line: Home begins to load at the first, and from the second it is drawn by frames.
constexpr float HALF_WAY = 0.5f;
constexpr float LAST_STRETCH = 0.8f;

bool IsFirstPictureDue() {
    return RemoteConfigManager::EnableFirstPictureBeforeHome() &&
           Application::IsNetworkReachable() && !GameData::HasPlayPictureBeforeHome();
}

}  // namespace

void Loading::OnCreate() {
    Application::SetTargetFrameRate(FRAME_RATE);
    loadingLine = SceneObject::Create("LoadingLine").Add<Polyline>();
    loadingLine->joins = LineJoins::Round;
    loadingLine->caps = LineCaps::Round;
    // The step of 0.01 over 0 to 1 gives about a hundred points. Progress is counted in these
    // points, not in work done.
    for (float t = 0; t <= 1; t += SAMPLE_STEP) points.push_back(loadingSpline->Evaluate(t));
    pencil->SetPosition(points.front());
    PlaceDots();
}

void Loading::PlaceDots() {
    // Dots stand at points 5, 10, 15 and so on, so none lies on the pencil's starting place.
    for (std::size_t index = SAMPLES_PER_DOT; index < points.size(); index += SAMPLES_PER_DOT) {
        SceneObject& dot = Spawn(dotTemplate);
        dot.SetPosition(points[index]);
        dot.SetParent(dotContainer.Get());
    }
}

void Loading::OnStart() {
    StartRoutine(Open());
}

Routine Loading::Open() {
    Log::Info("LoadingGame.Start()");
    QuorvaneFoundation::AdsMediationController::Instance().InitAoa();
    co_await NextFrame();

    Log::Info("LoadingGame.InitLoading()");
    // Registered before the store starts, so that a callback made during `Initialize` is heard as
    // well.
    DataManager::Instance().RegisterLoadDataListener({*this, &Loading::LoadScene});
    DataManager::Instance().Initialize();
    co_await NextFrame();

    ScaleYTo(*paintPanel, 1, INTRO_SECONDS).WithEase(Ease::OutBounce);
    SlideYTo(UiRect::Of(*logoRect), LOGO_RESTING_Y, INTRO_SECONDS).WithEase(Ease::OutBounce);
}

void Loading::LoadScene() {
    // Without this, another load event from the store would start a second route over the first.
    DataManager::Instance().UnregisterLoadDataListener({*this, &Loading::LoadScene});
    QuorvaneFoundation::FirebaseManager::Instance().InitializeFirebaseMessaging();
    // The picture is prepared only when it is due, and a failure there falls back to Home.
    StartRoutine(IsFirstPictureDue() && PrepareFirstPicture() ? GoToFirstPicture() : GoToHome());
}

bool Loading::PrepareFirstPicture() {
    DataManager& store = DataManager::Instance();
    const int id = RemoteConfigManager::FirstPictureBeforeHome();
    if (!store.GetCloudPictureById(id)) return false;

    firstPictureBeforeHome = store.GetSLPictureDataById(id);
    store.GetCurrentPictureTextureById(id, {*this, &Loading::OnFirstThumbnail}, DataRegion::Main);
    GameData::isLoadNewLevel = true;
    GameData::CurrentPicture = firstPictureBeforeHome;
    firstPictureBeforeHome->SetIsUnlocked(true);
    // The play loop stores that the first picture was had, once it has opened.
    GameData::playFrom = "First_loading";
    return true;
}

void Loading::OnFirstThumbnail(PictureKey, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    firstPictureBeforeHome->currentTexture = texture;
    // Holds a share of the texture, so it lives at least as long as this component does.
    firstThumbnail = std::move(texture);
}

Routine Loading::GoToFirstPicture() {
    co_await DrawUpTo(LAST_STRETCH);
    co_await DrawTheRest();
    PassAppOpenGate(&Loading::RequestPicture);
}

void Loading::RequestPicture() {
    // Taken off first, so that a later ad closing cannot request the picture again.
    showAppOpenController->_onAdClosed.Remove(*this, &Loading::RequestPicture);
    if (GameData::FirstInstall()) GameData::SetPenUnlock(0);
    SoundManager::Instance->PlayMusic(SoundName::MUSIC_1, 1);

    PictureAssetBundleController& bundles = *PictureAssetBundleController::Instance;
    // The way out to Home is in place before the request, so a failure reported during the call is
    // caught too.
    bundles.OnCannotLoad.Add(*this, [] { Scenes::Load(StringConstants::SCENE_NAME_HOME); });
    bundles.RequestAssetBundle(firstPictureBeforeHome);
}

Routine Loading::GoToHome() {
    co_await DrawUpTo(HALF_WAY);
    // Home loads behind the second half of the line, but is held back until `ActivateNextScene`
    // lets it take over.
    asyncOperation = Scenes::LoadHeld(StringConstants::SCENE_NAME_HOME);
    co_await DrawUpTo(LAST_STRETCH);
    co_await DrawTheRest();
    PassAppOpenGate(&Loading::ActivateNextScene);
}

void Loading::ActivateNextScene() {
    showAppOpenController->_onAdClosed.Remove(*this, &Loading::ActivateNextScene);
    asyncOperation.AllowActivation();
}

void Loading::PassAppOpenGate(Step next) {
    if (GameData::FirstInstall()) {
        (this->*next)();
        return;
    }
    // The listener goes on before the ad is asked for, so a closing event raised within that call
    // still moves the game on. A first install skips the ad and takes the step at once.
    showAppOpenController->_onAdClosed.Add(*this, next);
    ShowAppOpenAds();
}

void Loading::ShowAppOpenAds() {
    showAppOpenController->ShowIfAvailable();
}

Routine Loading::DrawUpTo(float share) {
    // The share is of the whole line, not of what remains: with 100 points, 0.5 stops at index 50,
    // and a following 0.8 draws on from there to 80.
    const int end = static_cast<int>(static_cast<float>(points.size()) * share);
    while (currentPointIndex < end) {
        ++currentPointIndex;
        DrawCurrentPoint();
        co_await RealSeconds(STEP_SECONDS);
    }
}

Routine Loading::DrawTheRest() {
    const int last = static_cast<int>(points.size()) - 1;
    // Counts up before it draws, so the point that `DrawUpTo` ended on is not drawn twice.
    while (++currentPointIndex < last) {
        DrawCurrentPoint();
        co_await NextFrame();
    }
}

void Loading::DrawCurrentPoint() {
    const Vec3 head = points[currentPointIndex];
    loadingLine->points.push_back({head, loadingLineColor, LINE_THICKNESS});
    // The move before may still be running, and two at once would pull the pencil to different
    // points. With 100 points a move takes 0.01 seconds, as long as one timed step.
    StopTweens(*pencil);
    MoveTo(*pencil, head, 1.0f / static_cast<float>(points.size()));
}

}  // namespace huevella
