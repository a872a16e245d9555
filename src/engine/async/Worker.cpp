#include "engine/async/Worker.h"

#include <condition_variable>
#include <deque>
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
        if (workers.size() < MAX_WORKERS) workers.emplace_back(&WorkerPool::Serve, this);
        changed.notify_one();
    }

    void Finish() {
        std::unique_lock lock(mutex);
        finishing = true;
        changed.notify_all();
        // A task may add another, and with it a new worker.
        while (!workers.empty()) {
            auto leaving = std::exchange(workers, {});
            lock.unlock();
            for (auto& worker : leaving) worker.join();
            lock.lock();
        }
        finishing = false;
    }

private:
    struct Task {
        OutstandingWork outstanding;
        std::function<void()> work;
    };

    std::optional<Task> Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return finishing || !tasks.empty(); });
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

void FinishWorkerTasks() {
    Pool().Finish();
}

}  // namespace huevella
