/*
 * Runs tasks on a small pool of threads, and loops whose indices are shared out among them. Add
 * queues a task and starts threads up to the limit; each thread takes tasks until the pool
 * finishes. ForEachInParallel makes the caller work too, so it gets done even when every worker is
 * busy.
 */
#include "engine/async/Worker.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace huevella {
namespace {

constexpr std::size_t MAX_WORKERS = 3;

class WorkerPool {
public:
    ~WorkerPool() { Finish(); }

    void Add(std::function<void()> work) {
        std::scoped_lock lock(mutex);
        tasks.push_back({{}, std::move(work)});
        // Starts one thread per added task up to three, whether or not an earlier one is idle.
        if (workers.size() < MAX_WORKERS) workers.emplace_back(&WorkerPool::Serve, this);
        changed.notify_one();
    }

    // Waits for the queued tasks too, and leaves the pool usable. A task must not call it, since
    // its own thread would be joined.
    void Finish() {
        std::unique_lock lock(mutex);
        finishing = true;
        changed.notify_all();
        // A task may add another, and with it a new worker.
        while (!workers.empty()) {
            auto leaving = std::exchange(workers, {});
            // Workers need the mutex to take their last tasks, so joining them under the lock
            // would hang.
            lock.unlock();
            for (auto& worker : leaving) worker.join();
            lock.lock();
        }
        finishing = false;
    }

private:
    struct Task {
        // Counts the task from queueing until its work has run. Declared first, it is destroyed
        // last, after whatever the work captured.
        OutstandingWork outstanding;
        std::function<void()> work;
    };

    std::optional<Task> Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return finishing || !tasks.empty(); });
        // Reached only when finishing, so the queue is drained before a worker leaves.
        if (tasks.empty()) return {};
        Task task = std::move(tasks.front());
        tasks.pop_front();
        return task;
    }

    void Serve() {
        while (const auto task = Take()) Guarded(task->work);
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Task> tasks;
    std::vector<std::thread> workers;
    bool finishing = false;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

}  // namespace

void RunOnWorker(std::function<void()> work) {
    Pool().Add(std::move(work));
}

void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // A worker may get to its turn only after every index is done and this call has returned. It
    // keeps the share alive, then, and finds no index left; `work` is only reached for an index.
    struct Share {
        Share(const std::function<void(std::size_t)>& work, std::size_t count)
            : work(&work), count(count) {}

        const std::function<void(std::size_t)>* work;
        std::size_t count;
        std::atomic<std::size_t> next = 0;
        std::mutex mutex;
        std::condition_variable allDone;
        std::size_t done = 0;
        std::exception_ptr fault;

        void Take() {
            std::size_t doneHere = 0;
            std::exception_ptr faultHere;
            // The atomic counter gives each index to one thread. An index that throws still counts
            // as done, or the caller would wait forever.
            for (std::size_t index; (index = next++) < count; ++doneHere) {
                try {
                    (*work)(index);
                } catch (...) {
                    if (!faultHere) faultHere = std::current_exception();
                }
            }
            if (doneHere == 0) return;
            std::scoped_lock lock(mutex);
            done += doneHere;
            if (!fault) fault = faultHere;
            if (done == count) allDone.notify_all();
        }
    };
    const auto share = std::make_shared<Share>(work, count);
    // The caller is one of the threads: 10 indices start 3 helpers, 2 start 1, and 1 starts none.
    for (std::size_t helper = 1; helper < std::min(count, MAX_WORKERS + 1); ++helper) {
        RunOnWorker([share] { share->Take(); });
    }
    share->Take();
    std::unique_lock lock(share->mutex);
    // Waits for the indices, not the helpers. A count of 0 passes at once.
    share->allDone.wait(lock, [&] { return share->done == count; });
    if (share->fault) std::rethrow_exception(share->fault);
}

void FinishWorkerTasks() {
    Pool().Finish();
}

}  // namespace huevella
