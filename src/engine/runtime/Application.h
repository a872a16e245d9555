#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/io/Files.h"

namespace huevella {

/// What the device gives the app.
struct Environment {
    Path dataFolder;
    Path cacheFolder;
    Path picturesFolder;
    std::string launchUrl;
    bool networkReachable = true;
};

/// The running app, as the system sees it.
namespace Application {

void SetEnvironment(Environment environment);

std::string Id();
std::string Version();
std::string ProductName();

/// For what must last, for what may be thrown away, and the user's own pictures.
const Path& DataFolder();
const Path& CacheFolder();
const Path& PicturesFolder();

/// While it is false every request fails. Any thread may ask.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Empty when the app was not started by a link.
const std::string& LaunchUrl();
/// Raised when a link reaches the app while it runs.
Event<const std::string&>& OnDeepLink();

/// Hands an address to the system, which opens it in the browser or another app.
void OpenUrl(const std::string& url);
/// Raised by `OpenUrl`. The window listens, so nothing opens in a run off screen.
Event<const std::string&>& OnOpenUrl();

// Focus and pause. Changes that are reported here take effect at the start of the next frame:
// first the focus is lost and then the app paused, or first it is resumed and then focused.

bool HasFocus();
bool IsPaused();
/// True while nothing of the app can be seen, so there is no need to draw.
bool IsInBackground();

void ReportFocus(bool focused);
void ReportBackground(bool inBackground);
/// Something that stands in for the system covers the game or has gone. Covers are counted.
void ReportCover(bool covering);

/// Ends the run as closing the window does. Safe in a signal handler.
void RequestQuit();
bool IsQuitRequested();

/// For the frame loop: tells the components what has changed.
void DeliverFocusAndPause();

}  // namespace Application
}  // namespace huevella
