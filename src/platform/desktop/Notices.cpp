/*
 * Queues callbacks under one mutex and runs them on a worker. A send that finds no drain in
 * progress starts one, and that drain takes callbacks one by one until the queue is empty.
 */
#include "platform/desktop/Notices.h"

#include <deque>
#include <mutex>
#include <utility>

#include "engine/async/Timer.h"
#include "engine/async/Worker.h"
#include "engine/core/Guard.h"

namespace huevella::platform::Notices {
namespace {

std::mutex mutex;
std::deque<std::function<void()>> waiting;
/// One worker at a time empties the queue, which is what keeps the order.
bool isDraining = false;

std::function<void()> TakeNext() {
    std::scoped_lock lock(mutex);
    // The flag falls under the same lock that finds the queue empty, so a notice sent just
    // afterwards starts a new worker instead of being stranded.
    isDraining = !waiting.empty();
    if (!isDraining) return nullptr;
    auto notice = std::move(waiting.front());
    waiting.pop_front();
    return notice;
}

}  // namespace

void Send(std::function<void()> notice) {
    {
        std::scoped_lock lock(mutex);
        waiting.push_back(std::move(notice));
        if (std::exchange(isDraining, true)) return;
    }
    RunOnWorker([outstanding = OutstandingWork()] {
        while (const auto next = TakeNext()) Guarded(next);
    });
}

void SendAfter(double seconds, std::function<void()> notice) {
    Timer::After(seconds, {Process(), [notice = std::move(notice)] { Send(notice); }});
}

}  // namespace huevella::platform::Notices
