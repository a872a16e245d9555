#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/async/MainThread.h"
#include "engine/async/Signal.h"

namespace huevella {

/// Runs `work` on one of a few worker threads. It may outlive its caller, so it captures by value.
/// An exception that leaves it is logged. Any thread may call this.
void RunOnWorker(std::function<void()> work);

/// The same, for a routine to wait for. Work that throws gives a default value.
template <class Work, class Result = std::invoke_result_t<Work>>
Signal<Result> ComputeOnWorker(Work work) {
    Signal<Result> signal;
    RunOnWorker([signal, work = std::move(work)]() mutable {
        try {
            signal.Complete(work());
        } catch (...) {
            signal.Complete();
            throw;
        }
    });
    return signal;
}

/// The same, with the result handed to `done` on the main thread.
template <class Work, class Result = std::invoke_result_t<Work>>
void ComputeOnWorker(Work work, std::type_identity_t<Callback<Result>> done) {
    RunOnWorker([work = std::move(work), done = std::move(done)]() mutable {
        auto result = std::make_shared<Result>();
        const Callback<> deliver(Process(), [done, result] { done(std::move(*result)); });
        try {
            *result = work();
        } catch (...) {
            PostToMainThread(deliver);
            throw;
        }
        PostToMainThread(deliver);
    });
}

/// Calls `work` once for each index below `count`, on the workers and on this thread together, and
/// returns when every call has. The calls must not depend on each other. The first exception that
/// leaves one is thrown here, once the others are done.
void ForEachInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

/// For shutting down: waits until the workers have nothing left to do.
void FinishWorkerTasks();

}  // namespace huevella
