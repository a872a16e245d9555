#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Signal.h"
#include "engine/core/Bytes.h"
#include "engine/core/Callback.h"

namespace huevella {

struct HttpRequest {
    /// Only http and https are fetched.
    std::string url;
    std::string method = "GET";
    /// Never logged, and dropped when a redirect leads to another scheme, host or port.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// For the whole exchange. With 0 it only gives up on a peer that stays silent for 30 s.
    int timeoutSeconds = 0;
};

enum class HttpResult {
    Success,
    /// No whole answer: offline, refused, reset, timed out, cancelled or a bad address.
    ConnectionError,
    /// The status says that it failed.
    ProtocolError,
    /// The body could not be decoded, or is absurdly large.
    DataProcessingError,
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    Bytes body;
    /// What went wrong, in words for the log.
    std::string error;

    bool Succeeded() const { return result == HttpResult::Success; }
    std::string_view Text() const { return AsText(body); }
};

/// A request on its way. Dropping the value does not cancel it.
class HttpCall {
public:
    /// Completed on the main thread, always in a later frame. A routine can `co_await` it.
    Signal<HttpResponse> response;

    /// Ends it soon, with a connection error.
    void Cancel() const { cancelled->store(true); }
    bool IsCancelled() const { return cancelled->load(); }

private:
    std::shared_ptr<std::atomic<bool>> cancelled = std::make_shared<std::atomic<bool>>(false);
};

namespace Http {

/// Sends the request without blocking. `done` is called on the main thread, in a later frame.
HttpCall Send(HttpRequest request, Callback<const HttpResponse&> done = {});

/// The address's scheme in lower case, or nothing when it is no absolute address.
std::string SchemeOf(std::string_view url);

/// True for https, and for http to this machine: where a secret may be sent.
bool IsPrivateChannel(std::string_view url);

/// For shutting down: drops every request that is under way.
void AbandonAll();

}  // namespace Http
}  // namespace huevella
