/*
 * Opens the shared file by its URL and logs the subject and text, which go no further. The answer
 * is posted to the main thread and reports success without waiting for the viewer.
 */
#include <cctype>

#include "engine/async/MainThread.h"
#include "engine/core/Log.h"
#include "engine/runtime/Application.h"
#include "platform/media/ShareSheet.h"

namespace huevella::platform {
namespace {

std::string FileUrl(const Path& file) {
    constexpr std::string_view PLAIN_MARKS = "/-._~";
    std::string url = "file://";
    // Unsigned, because `isalnum` is undefined for most negative values, and each escape must have
    // two hex digits. A space becomes "%20".
    for (const unsigned char byte : std::filesystem::absolute(file).string()) {
        const bool plain = std::isalnum(byte) || PLAIN_MARKS.find(byte) != PLAIN_MARKS.npos;
        url += plain ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return url;
}

}  // namespace

void OpenShareSheet(const ShareRequest& request, Callback<const ShareAnswer&> onAnswer) {
    Log::Info("Share sheet: subject {:?}, text {:?}", request.subject, request.text);
    Application::OpenUrl(FileUrl(request.file));
    PostToMainThread({Process(), [onAnswer] { onAnswer({true, "image viewer"}); }});
}

}  // namespace huevella::platform
