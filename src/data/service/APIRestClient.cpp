/*
 * Fetches the catalogue's address, the catalogue itself and thumbnails over HTTP. The first two
 * run as routines that wait for the response and report success or failure through a callback.
 * Thumbnails wait in a queue that is drained a few per frame after the update, and an event
 * announces those that arrive. Of the three, only the address request is built by CreateRequest
 * and carries the service's headers.
 */
#include "data/service/APIRestClient.h"

#include <nlohmann/json.hpp>

#include "data/formats/CatalogueFile.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "engine/net/Url.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObject.h"

namespace huevella {
namespace {

constexpr int VIEW_URLS_TIMEOUT_SECONDS = 15;
constexpr int CATALOGUE_TIMEOUT_SECONDS = 20;
constexpr int STATUS_OK = 200;

std::optional<URLCachedInfo> ParseCachedInfo(std::string_view text) {
    // With exceptions off, text that is no JSON becomes a discarded value, in which find gives
    // end. Bad text and a missing or non-string url therefore all end as nullopt.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    const auto url = json.find("url");
    if (url == json.end() || !url->is_string()) return std::nullopt;
    return URLCachedInfo{url->get<std::string>()};
}

}  // namespace

void APIRestClient::OnCreate() {
    if (Instance) return Object().Destroy();
    Instance = this;
    Object().KeepAcrossScenes();
}

std::string APIRestClient::API_ENDPOINT() {
    return Settings::Section("service").value("url", "");
}

std::string APIRestClient::SECRET() {
    return Settings::Section("service").value("secret", "");
}

HttpRequest APIRestClient::CreateRequest(std::string_view path) {
    HttpRequest request{.url = API_ENDPOINT().append(path)};
    InjectHeaders(request);
    return request;
}

void APIRestClient::InjectHeaders(HttpRequest& request) {
    request.headers.emplace_back("pn", Application::Id());
    request.headers.emplace_back("v", Application::Version());
    request.headers.emplace_back("Content-Type", "application/json");
    request.headers.emplace_back("p", "1");
    // The url must be set before the headers, since it decides whether the secret is added;
    // CreateRequest keeps that order.
    if (Http::IsPrivateChannel(request.url)) {
        request.headers.emplace_back("secret", SECRET());
    } else {
        Log::Warning("The service's address is not https, so it is not given the access token");
    }
}

void APIRestClient::GetMainDataCachedInfo(OnGetMainDataCachedInfo callback) {
    StartRoutine(IEGetMainDataCachedInfo(std::move(callback)));
}

Routine APIRestClient::IEGetMainDataCachedInfo(OnGetMainDataCachedInfo callback) {
    HttpRequest request = CreateRequest(PATH_GET_MAIN_DATA_CACHED_INFO_V4);
    request.timeoutSeconds = VIEW_URLS_TIMEOUT_SECONDS;
    const HttpCall call = Http::Send(std::move(request));
    const HttpResponse response = co_await call.response;

    const auto info = response.Succeeded() ? ParseCachedInfo(response.Text()) : std::nullopt;
    callback(info.has_value(), info.value_or(URLCachedInfo()));
}

void APIRestClient::GetMainData(std::string url, OnGetMainData callback) {
    StartRoutine(IEGetMainDataFlatBuffer(std::move(url), std::move(callback)));
}

Routine APIRestClient::IEGetMainDataFlatBuffer(std::string url, OnGetMainData callback) {
    // The url is copied, not moved, because the callback gets it back after the wait.
    const HttpCall call = Http::Send({.url = url, .timeoutSeconds = CATALOGUE_TIMEOUT_SECONDS});
    const HttpResponse response = co_await call.response;

    auto catalogue = response.Succeeded() ? DecodeCatalogue(response.body) : std::nullopt;
    // A decoded catalogue with neither views nor pictures counts as a failure too.
    if (catalogue && !catalogue->IsEmpty()) {
        callback(url, true, std::move(*catalogue));
    } else {
        callback(url, false, {});
    }
}

void APIRestClient::GetPictureData(PictureKey key, std::string url) {
    if (Url::IsWebAddress(url)) pictureDownloadQueue.push({key, std::move(url)});
}

void APIRestClient::OnAfterUpdate() {
    // The queue shrinks as the count grows, so of the last two only one starts.
    for (int started = 0;
         started < std::min<int>(MAX_CONCURRENT_PICTURE_DOWNLOAD, pictureDownloadQueue.size());
         ++started) {
        GetPictureDataAsync(pictureDownloadQueue.front());
        pictureDownloadQueue.pop();
    }
}

void APIRestClient::GetPictureDataAsync(const PictureURL& pictureURL) {
    // The key is captured by value because the queue entry behind pictureURL is popped right after
    // this call, before the response is handled.
    const auto announce = [this, key = pictureURL.key](const HttpResponse& response) {
        // A success with another status, such as 204, raises nothing.
        if (response.Succeeded() && response.status == STATUS_OK) {
            OnPictureDataDownloadCompleted.Raise(key, response.body);
        }
    };
    Http::Send({.url = pictureURL.uri}, {*this, announce});
}

}  // namespace huevella
