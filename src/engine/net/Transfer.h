#pragma once

#include <chrono>
#include <memory>

#include "engine/async/MainThread.h"
#include "engine/net/Http.h"

struct curl_slist;

namespace huevella {

/// One request on the network thread, through all of its redirects.
class Transfer {
public:
    Transfer(HttpRequest request, HttpCall call, Callback<const HttpResponse&> done);

    /// The library's handle for it.
    void* Exchange() const { return exchange.get(); }
    bool IsCancelled() const { return call.IsCancelled(); }

    /// Sets the handle up for the present address. False when it has ended instead.
    bool Prepare();

    /// Takes the library's verdict. True when it goes on at another address.
    bool Conclude(int verdict);

    /// Ends it without an answer.
    void Fail(std::string reason, HttpResult result = HttpResult::ConnectionError);

private:
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);
    bool SetHeaders();
    void SetTimeLimit();
    void Follow(std::string location);
    void Deliver();

    OutstandingWork outstanding;
    HttpRequest request;
    HttpCall call;
    Callback<const HttpResponse&> done;
    HttpResponse response;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    int redirects = 0;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers;
    std::unique_ptr<void, void (*)(void*)> exchange;
};

}  // namespace huevella
