/*
 * Runs HTTP requests on one background thread around a curl multi handle. Send creates the thread
 * when first needed and queues a Transfer; the thread takes the queue over, drives the exchanges,
 * and lets each finished Transfer either deliver its answer or start again at a redirect. Only the
 * queue and the stop flag pass between threads, while the map of running transfers belongs to the
 * network thread alone.
 */
#include "engine/net/Http.h"

#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include <curl/curl.h>

#include "engine/net/Transfer.h"

namespace huevella {
namespace {

/// A cancellation is noticed this soon.
constexpr int BUSY_POLL_MILLISECONDS = 50;
// Can be long, because Add and the destructor wake the poll.
constexpr int IDLE_POLL_MILLISECONDS = 60'000;

/// The thread that carries out all transfers side by side, sharing their connections.
class NetworkThread {
public:
    NetworkThread() : thread(&NetworkThread::Serve, this) {}

    ~NetworkThread() {
        stopping = true;
        // A wakeup that comes before the poll makes the next poll return at once, so it is not
        // lost in between.
        curl_multi_wakeup(multi.get());
        thread.join();
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        std::scoped_lock lock(mutex);
        arrivals.push_back(std::move(transfer));
        curl_multi_wakeup(multi.get());
    }

private:
    void Serve() {
        while (!stopping) {
            BeginArrivals();
            int running = 0;
            curl_multi_perform(multi.get(), &running);
            ConcludeFinished();
            DropCancelled();
            curl_multi_poll(multi.get(), nullptr, 0,
                            underWay.empty() ? IDLE_POLL_MILLISECONDS : BUSY_POLL_MILLISECONDS,
                            nullptr);
        }
        while (!underWay.empty()) Take(underWay.begin()->first);
    }

    void BeginArrivals() {
        // The lock covers only the swap, so that Add does not wait while transfers are being set
        // up.
        std::unique_lock lock(mutex);
        auto arrived = std::exchange(arrivals, {});
        lock.unlock();
        for (auto& transfer : arrived) Begin(std::move(transfer));
    }

    void Begin(std::unique_ptr<Transfer> transfer) {
        if (!transfer->Prepare()) return;
        CURL* exchange = transfer->Exchange();
        curl_multi_add_handle(multi.get(), exchange);
        underWay.emplace(exchange, std::move(transfer));
    }

    std::unique_ptr<Transfer> Take(CURL* exchange) {
        // The handle has to leave the multi handle before its Transfer can be destroyed, which
        // cleans the handle up.
        curl_multi_remove_handle(multi.get(), exchange);
        return std::move(underWay.extract(exchange).mapped());
    }

    void ConcludeFinished() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi.get(), &left)) {
            // Copied first, because removing the handle in Take invalidates the message.
            const CURLcode verdict = message->data.result;
            auto transfer = Take(message->easy_handle);
            if (transfer->Conclude(verdict)) Begin(std::move(transfer));
        }
    }

    void DropCancelled() {
        for (auto next = underWay.begin(); next != underWay.end();) {
            // Steps on before Take erases the present entry, which would leave the iterator
            // dangling.
            const auto& [exchange, transfer] = *next++;
            if (transfer->IsCancelled()) Take(exchange)->Fail("The request was cancelled");
        }
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(),
                                                                curl_multi_cleanup};
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> arrivals;
    std::map<CURL*, std::unique_ptr<Transfer>> underWay;
    std::atomic<bool> stopping = false;
    // Declared last, so that the other members exist before Serve starts to use them.
    std::thread thread;
};

std::mutex networkMutex;
std::unique_ptr<NetworkThread> network;

}  // namespace

HttpCall Http::Send(HttpRequest request, Callback<const HttpResponse&> done) {
    std::scoped_lock lock(networkMutex);
    if (!network) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        network = std::make_unique<NetworkThread>();
    }
    HttpCall call;
    network->Add(std::make_unique<Transfer>(std::move(request), call, std::move(done)));
    return call;
}

void Http::AbandonAll() {
    // The lock is held until the thread has been joined, so a Send at the same time waits and then
    // starts a new thread.
    std::scoped_lock lock(networkMutex);
    network.reset();
}

}  // namespace huevella
