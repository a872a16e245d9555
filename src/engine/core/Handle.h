#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace huevella {

/// Tells whether an `Owner` still lives, and may itself outlive it.
using Lifeline = std::shared_ptr<const std::atomic<bool>>;

/// Something that handles can point at, and to which listeners, routines, tweens and requests can
/// be bound. They are all dropped when it goes. Scene objects and components are owners; a plain
/// class becomes one by deriving from this.
class Owner {
public:
    Owner();
    /// A copy is a new owner: what was bound to the original stays there.
    Owner(const Owner&) : Owner() {}
    Owner& operator=(const Owner&) { return *this; }
    virtual ~Owner();

    Lifeline GetLifeline() const { return alive; }

protected:
    /// Empties the handles ahead of the destructor.
    void Expire() { alive->store(false); }

private:
    std::shared_ptr<std::atomic<bool>> alive;
};

/// The owner of work that belongs to nothing shorter-lived than the process.
Owner& Process();

[[noreturn]] void ThrowEmptyHandle(const std::type_info& type);

/// A weak reference. It reads as empty once its target is destroyed; using an empty one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : target(target), alive(target ? target->GetLifeline() : nullptr) {}

    template <class U>
    requires std::derived_from<U, Owner> && std::derived_from<U, T> Handle(U& target)
        : Handle(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
        : Handle(other.Get()) {}

    /// The target, or null.
    T* Get() const { return alive && alive->load() ? target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) ThrowEmptyHandle(typeid(Handle));
        return *target;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    Lifeline alive;
};

template <std::derived_from<Owner> T>
Handle(T&) -> Handle<T>;
template <std::derived_from<Owner> T>
Handle(T*) -> Handle<T>;

}  // namespace huevella
