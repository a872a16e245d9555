/*
 * Keeps listeners in a list under a mutex, but calls them from a copy with the mutex released, so
 * that a listener may add or remove others without a deadlock. Removing one therefore takes two
 * steps: it leaves the list, and its `removed` flag tells any call already under way to skip it.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace huevella {

ListenerList::~ListenerList() {
    Clear();
}

void ListenerList::Clear() {
    std::scoped_lock lock(mutex);
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
}

bool ListenerList::IsEmpty() const {
    std::scoped_lock lock(mutex);
    return std::ranges::none_of(listeners, &Listener::IsLive);
}

void ListenerList::Append(std::shared_ptr<Listener> listener) {
    std::scoped_lock lock(mutex);
    // Listeners whose owners have died are swept out here, so they don't pile up when nobody
    // removes them.
    std::erase_if(listeners, [](const auto& old) { return !old->IsLive(); });
    listeners.push_back(std::move(listener));
}

void ListenerList::RemoveLast(const std::function<bool(const Listener&)>& matches) {
    std::scoped_lock lock(mutex);
    const auto found = std::find_if(listeners.rbegin(), listeners.rend(),
                                    [&](const auto& listener) { return matches(*listener); });
    if (found == listeners.rend()) return;
    (*found)->removed = true;
    // The base of a reverse iterator points one past its element, so stepping on by one first
    // gives the element that was found.
    listeners.erase(std::next(found).base());
}

void ListenerList::CallEach(const std::function<void(const Listener&)>& call) const {
    std::unique_lock lock(mutex);
    const auto present = listeners;
    lock.unlock();

    // Any of these calls may destroy the event itself, so only the copy is used from here on.
    for (const auto& listener : present) {
        if (!listener->removed) Guarded([&] { call(*listener); });
    }
}

}  // namespace huevella
