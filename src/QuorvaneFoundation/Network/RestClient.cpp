/*
 * Turns `Get` and `Post` into one routine, `Send`, which adds the timeout and the identity
 * headers, waits for the answer and calls the matching callback. The result comes through the
 * callbacks alone, as neither method returns anything.
 */
#include "QuorvaneFoundation/Network/RestClient.h"

#include "QuorvaneFoundation/Config/QuorvaneAppSettingsLoader.h"
#include "engine/runtime/Application.h"

namespace QuorvaneFoundation {
namespace {

constexpr int TIMEOUT_SECONDS = 10;

/// The secret is left out where others could read it on the way.
void AddIdentity(HttpRequest& request) {
    request.headers.emplace_back("pn", Application::Id());
    request.headers.emplace_back("p", "1");
    if (Http::IsPrivateChannel(request.url)) {
        request.headers.emplace_back("secret",
                                     QuorvaneAppSettingsLoader::AppSettings().AppSecret());
    }
}

}  // namespace

void RestClient::Get(std::string url, TextCallback onSuccess, TextCallback onError) {
    StartRoutine(Send({.url = std::move(url)}, std::move(onSuccess), std::move(onError)));
}

void RestClient::Post(std::string url, std::string data, TextCallback onSuccess,
                      TextCallback onError) {
    HttpRequest request{.url = std::move(url), .method = "POST", .body = std::move(data)};
    request.headers.emplace_back("Content-Type", "application/json");
    StartRoutine(Send(std::move(request), std::move(onSuccess), std::move(onError)));
}

// The parameters are taken by value because the routine keeps them while it is suspended;
// references could dangle once `Get` or `Post` has returned.
Routine RestClient::Send(HttpRequest request, TextCallback onSuccess, TextCallback onError) {
    request.timeoutSeconds = TIMEOUT_SECONDS;
    // Must come before the send, which moves the request away.
    AddIdentity(request);
    const HttpCall call = Http::Send(std::move(request));
    const HttpResponse response = co_await call.response;

    if (response.Succeeded()) {
        // This string lives until the callback returns; to keep the text, a callback must copy it.
        onSuccess(std::string(response.Text()));
    } else {
        onError(response.error);
    }
}

}  // namespace QuorvaneFoundation
