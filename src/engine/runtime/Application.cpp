/*
 * Keeps the state of the whole application: its environment, the network, the wish to quit, the
 * frame rate and what the window reports. The reports of focus, background and covers are only
 * stored. DeliverFocusAndPause combines them and tells the world, so HasFocus and IsPaused give
 * what was last delivered, while IsInBackground changes at once. Only the network and quit flags
 * are atomic, so the rest must not be changed on one thread while another uses it.
 */
#include "engine/runtime/Application.h"

#include <nlohmann/json.hpp>

#include "Version.h"
#include "engine/input/Input.h"
#include "engine/io/Settings.h"
#include "engine/scene/World.h"

namespace huevella::Application {
namespace {

Environment environment;
std::atomic<bool> networkReachable = true;
std::atomic<bool> quitRequested = false;
int targetFrameRate = 60;

bool windowFocused = true;
bool background = false;
// Covers can overlap, hence a count: when one of two goes, the application stays paused. Each
// report of true needs one of false.
int covers = 0;

}  // namespace

void SetEnvironment(Environment newEnvironment) {
    environment = std::move(newEnvironment);
    // This is just the starting value. Later changes do not reach the stored environment.
    networkReachable = environment.networkReachable;
}

std::string Id() {
    return Settings::Section("application").at("id");
}
std::string Version() {
    return VERSION;
}
std::string ProductName() {
    return "Huevella";
}

const Path& DataFolder() {
    return environment.dataFolder;
}
const Path& CacheFolder() {
    return environment.cacheFolder;
}
const Path& PicturesFolder() {
    return environment.picturesFolder;
}

bool IsNetworkReachable() {
    return networkReachable;
}
void SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

int TargetFrameRate() {
    return targetFrameRate;
}
void SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond;
}

const std::string& LaunchUrl() {
    return environment.launchUrl;
}

Event<const std::string&>& OnDeepLink() {
    // It is made at the first call, so it can be used however early that comes.
    static Event<const std::string&> onDeepLink;
    return onDeepLink;
}

void OpenUrl(const std::string& url) {
    // The opening itself is left to whoever listens.
    OnOpenUrl().Raise(url);
}

Event<const std::string&>& OnOpenUrl() {
    static Event<const std::string&> onOpenUrl;
    return onOpenUrl;
}

bool HasFocus() {
    return World::Instance().HasFocus();
}
bool IsPaused() {
    return World::Instance().IsPaused();
}
bool IsInBackground() {
    return background;
}

void ReportFocus(bool focused) {
    windowFocused = focused;
}
void ReportBackground(bool inBackground) {
    background = inBackground;
}
void ReportCover(bool covering) {
    covers += covering ? 1 : -1;
}

void RequestQuit() {
    quitRequested = true;
}
bool IsQuitRequested() {
    return quitRequested;
}

void DeliverFocusAndPause() {
    const bool paused = background || covers > 0;
    // A paused application has no focus, even when its window does.
    const bool focused = windowFocused && !paused;
    World& world = World::Instance();

    // On the way out, input is cancelled and focus lost before the pause. On the way back, the
    // pause ends before focus returns.
    if (world.HasFocus() && !focused) {
        Input::ReportCancel();
        world.SetFocus(false);
    }
    world.SetPaused(paused);
    world.SetFocus(focused);
}

}  // namespace huevella::Application
