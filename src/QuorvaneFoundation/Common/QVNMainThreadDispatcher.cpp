/*
 * Queues routines under a mutex and starts them from the component's update. A plain action is
 * first wrapped in a routine, so both kinds share one queue and keep their order.
 */
#include "QuorvaneFoundation/Common/QVNMainThreadDispatcher.h"

#include "engine/scene/SceneObject.h"

namespace QuorvaneFoundation {
namespace {

// The action is taken by value so that the coroutine owns it; it runs long after Enqueue has
// returned.
Routine RunOnce(Callback<> action) {
    action();
    co_return;
}

}  // namespace

QVNMainThreadDispatcher& QVNMainThreadDispatcher::Instance() {
    if (!s_instance) {
        s_instance = SceneObject::Create("QVNMainThreadDispatcher").Add<QVNMainThreadDispatcher>();
    }
    return *s_instance;
}

void QVNMainThreadDispatcher::Enqueue(Routine routine) {
    std::scoped_lock lock(_mutex);
    _executionQueue.push_back(std::move(routine));
}

void QVNMainThreadDispatcher::Enqueue(Callback<> action) {
    Enqueue(RunOnce(std::move(action)));
}

void QVNMainThreadDispatcher::OnCreate() {
    Object().KeepAcrossScenes();
}

// Goes on until the queue is empty, so work queued meanwhile also starts in this update.
void QVNMainThreadDispatcher::OnUpdate() {
    // The work runs outside the lock: it may need a lock that a thread waiting to queue holds.
    while (auto routine = TakeNext()) StartRoutine(std::move(*routine));
}

std::optional<Routine> QVNMainThreadDispatcher::TakeNext() {
    std::scoped_lock lock(_mutex);
    if (_executionQueue.empty()) return std::nullopt;
    Routine routine = std::move(_executionQueue.front());
    _executionQueue.pop_front();
    return routine;
}

}  // namespace QuorvaneFoundation
