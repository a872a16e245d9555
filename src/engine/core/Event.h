#pragma once

#include <mutex>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Guard.h"

namespace huevella {

/// The part of `Event` that does not depend on its arguments.
class ListenerList {
public:
    struct Listener {
        virtual ~Listener() = default;
        virtual bool IsLive() const = 0;
        std::atomic<bool> removed = false;
    };

    ListenerList() = default;
    ListenerList(const ListenerList&) = delete;
    ~ListenerList();

    /// Removes every listener.
    void Clear();
    /// True when raising the event would call nobody.
    bool IsEmpty() const;

protected:
    void Append(std::shared_ptr<Listener> listener);
    void RemoveLast(const std::function<bool(const Listener&)>& matches);
    void CallEach(const std::function<void(const Listener&)>& call) const;

private:
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<Listener>> listeners;
};

/// A list of callbacks that are called in the order they were added, on the thread that raises it.
///
/// A listener may change or destroy the event while it is being raised: one that is removed is not
/// called any more, one that is added waits for the next time. An exception that leaves a listener
/// is logged, and the others are still called.
template <class... Args>
class Event : public ListenerList {
public:
    /// Adds a listener, also when an equal one is there already.
    void Add(Callback<Args...> callback) { Append(std::make_shared<Entry>(std::move(callback))); }

    template <class T, class Function>
    void Add(T& owner, Function function) {
        Add(Callback<Args...>(owner, std::move(function)));
    }

    /// Removes the latest listener that is equal to `callback`, if any.
    void Remove(const Callback<Args...>& callback) {
        RemoveLast([&](const Listener& entry) { return CallbackOf(entry) == callback; });
    }

    template <class T, class Method>
    void Remove(T& owner, Method method) {
        Remove(Callback<Args...>(owner, method));
    }

    void Raise(Args... args) const {
        CallEach([&](const Listener& entry) { CallbackOf(entry)(args...); });
    }

private:
    struct Entry : Listener {
        explicit Entry(Callback<Args...> callback) : callback(std::move(callback)) {}
        bool IsLive() const override { return bool(callback); }
        Callback<Args...> callback;
    };

    static const Callback<Args...>& CallbackOf(const Listener& entry) {
        return static_cast<const Entry&>(entry).callback;
    }
};

}  // namespace huevella
