/*
 * Lets other threads hand work to the main thread and counts the work still under way elsewhere.
 * One mutex guards both the queue and the count.
 */
#include "engine/async/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace huevella {
namespace {

// Set during static initialization, which has to happen on the main thread.
const std::thread::id mainThread = std::this_thread::get_id();

std::mutex mutex;
std::vector<Callback<>> posted;
int outstanding = 0;
std::condition_variable allDone;

}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void PostToMainThread(Callback<> work) {
    std::scoped_lock lock(mutex);
    posted.push_back(std::move(work));
}

OutstandingWork::OutstandingWork() {
    std::scoped_lock lock(mutex);
    ++outstanding;
}

OutstandingWork::~OutstandingWork() {
    std::scoped_lock lock(mutex);
    if (--outstanding == 0) allDone.notify_all();
}

bool OutstandingWork::Any() {
    std::scoped_lock lock(mutex);
    return outstanding > 0 || !posted.empty();
}

void OutstandingWork::WaitForAll(double seconds) {
    std::unique_lock lock(mutex);
    // Only the count matters here; posted work is neither awaited nor run.
    allDone.wait_for(lock, std::chrono::duration<double>(seconds), [] { return outstanding == 0; });
}

void RunPostedWork() {
    std::unique_lock lock(mutex);
    // The queue is emptied under the lock but run without it, so work may post more, which waits
    // for the next call.
    const auto due = std::exchange(posted, {});
    lock.unlock();
    for (const auto& work : due) Guarded(work);
}

}  // namespace huevella
