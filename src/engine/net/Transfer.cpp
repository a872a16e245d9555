/*
 * Carries one request from its first address to its answer on a single curl handle. Prepare
 * configures the handle, Receive gathers the body while curl runs, and Conclude either delivers
 * the result or rewrites the request for a redirect, after which Prepare has to run again. Each
 * way to the end goes through Deliver, which hands the response to the main thread. The start time
 * and the redirect count carry over from hop to hop, while the response begins afresh.
 */
#include "engine/net/Transfer.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/net/Origin.h"
#include "engine/runtime/Application.h"

namespace huevella {
namespace {

constexpr int MAX_REDIRECTS = 8;
constexpr std::size_t MAX_BODY_BYTES = 64 << 20;
constexpr long SILENCE_SECONDS = 30;

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}
// These two statuses ask for the same method and body again; other redirects go on as GET.
bool KeepsMethod(int redirectStatus) {
    return redirectStatus == 307 || redirectStatus == 308;
}

}  // namespace

Transfer::Transfer(HttpRequest request, HttpCall call, Callback<const HttpResponse&> done)
    : request(std::move(request)),
      call(std::move(call)),
      done(std::move(done)),
      headers(nullptr, curl_slist_free_all),
      exchange(curl_easy_init(), curl_easy_cleanup) {}

bool Transfer::Prepare() {
    CURL* curl = Exchange();
    // The handle may still hold the options of the hop before, such as a method and a body.
    curl_easy_reset(curl);
    response = {};

    const auto origin = Origin::Of(request.url);
    // The order counts: SetHeaders runs only when both earlier checks have passed.
    const char* obstacle = !Application::IsNetworkReachable() ? "The network is not reachable"
                           : !origin                          ? "Not an http or https address"
                           : !SetHeaders()                    ? "A header has a line break in it"
                                                              : nullptr;
    if (obstacle) {
        Fail(obstacle);
        return false;
    }

    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // What may go to this machine in the clear must not take a detour through a proxy.
    if (origin->IsLoopback()) curl_easy_setopt(curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An empty string offers every encoding that curl was built with, and has it decode the body
    // before Receive sees it.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        // Curl does not copy this body, so request.body must stay unchanged until the exchange
        // ends. The explicit size lets it contain NUL bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
    }
    SetTimeLimit();
    return true;
}

bool Transfer::SetHeaders() {
    headers.reset();
    for (const auto& [name, value] : request.headers) {
        // The library takes "name:" as a wish to leave the header out, and "name;" as an empty one.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        // A line break would end this header and let the rest of the value pass as another one.
        if (line.find_first_of("\r\n") != line.npos) return false;
        headers.reset(curl_slist_append(headers.release(), line.c_str()));
    }
    // Curl keeps only the pointer, which is why the list is a member.
    curl_easy_setopt(Exchange(), CURLOPT_HTTPHEADER, headers.get());
    return true;
}

void Transfer::SetTimeLimit() {
    using namespace std::chrono;
    if (request.timeoutSeconds > 0) {
        // The limit runs from construction across all hops: of 10 s, a redirect that took 3 s
        // leaves 7000 ms. At least 1 is passed, because curl takes 0 as no limit.
        const auto left = started + seconds(request.timeoutSeconds) - steady_clock::now();
        curl_easy_setopt(Exchange(), CURLOPT_TIMEOUT_MS,
                         std::max<long>(ceil<milliseconds>(left).count(), 1));
    } else {
        curl_easy_setopt(Exchange(), CURLOPT_CONNECTTIMEOUT, SILENCE_SECONDS);
        curl_easy_setopt(Exchange(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(Exchange(), CURLOPT_LOW_SPEED_TIME, SILENCE_SECONDS);
    }
}

std::size_t Transfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    Bytes& body = static_cast<Transfer*>(transfer)->response.body;
    const std::size_t length = size * count;
    // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR, which Conclude
    // reports as a data processing error.
    if (body.size() + length > MAX_BODY_BYTES) return 0;
    body.insert(body.end(), bytes, bytes + length);
    return length;
}

bool Transfer::Conclude(int verdict) {
    if (verdict != CURLE_OK) {
        const bool badBody = verdict == CURLE_WRITE_ERROR || verdict == CURLE_BAD_CONTENT_ENCODING;
        Fail(curl_easy_strerror(CURLcode(verdict)),
             badBody ? HttpResult::DataProcessingError : HttpResult::ConnectionError);
        return false;
    }

    long status = 0;
    const char* location = nullptr;
    curl_easy_getinfo(Exchange(), CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(Exchange(), CURLINFO_REDIRECT_URL, &location);
    response.status = static_cast<int>(status);
    // A ninth redirect is not followed; its 3xx status then ends the request as a protocol error.
    if (location && ++redirects <= MAX_REDIRECTS) {
        Follow(location);
        return true;
    }

    response.result = IsSuccess(status) ? HttpResult::Success : HttpResult::ProtocolError;
    if (!IsSuccess(status)) response.error = fmt::format("HTTP status {}", status);
    Deliver();
    return false;
}

// Followed here because the library would carry our own headers to whichever host comes next.
void Transfer::Follow(std::string location) {
    // Must compare before request.url is replaced below.
    if (Origin::Of(location) != Origin::Of(request.url)) request.headers.clear();
    if (!KeepsMethod(response.status)) request.method = "GET";
    request.url = std::move(location);
}

void Transfer::Fail(std::string reason, HttpResult result) {
    response = {.result = result, .error = std::move(reason)};
    Deliver();
}

void Transfer::Deliver() {
    // The closure owns all it needs, because the Transfer may be destroyed before the main thread
    // runs it.
    PostToMainThread(
        {Process(), [signal = call.response, done = done, answer = std::move(response)]() mutable {
             signal.Complete(std::move(answer));
             // Reads the result from the signal, since the answer has just been moved into it.
             done(signal.Result());
         }});
}

}  // namespace huevella
