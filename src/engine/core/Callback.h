#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Handle.h"

namespace huevella {

/// What makes two callbacks the same one.
struct CallbackIdentity {
    Lifeline owner;
    std::array<std::size_t, 2> function{};

    static CallbackIdentity Unique(const Owner& owner);
    bool operator==(const CallbackIdentity&) const = default;
};

/// A function bound to an owner: calling it does nothing once the owner is gone, so the function
/// may freely use the owner. The function takes either all of `Args` or none of them.
///
///     Request(key, {*this, &Cell::OnAnswer});
///     Request(key, {*this, [this] { Refresh(); }});
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// Equal to every other callback on the same method of the same owner.
    template <std::derived_from<Owner> T, class Method>
    requires std::is_member_function_pointer_v<Method> Callback(T& owner, Method method)
        : identity{owner.GetLifeline()}, function([&owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, T&, Args...>) {
                  (owner.*method)(std::forward<Args>(args)...);
              } else {
                  (owner.*method)();
              }
          }) {
        static_assert(sizeof(method) <= sizeof(identity.function));
        std::memcpy(identity.function.data(), &method, sizeof(method));
    }

    /// Equal only to its own copies.
    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
        Callback(const Owner& owner, Function body)
        : identity(CallbackIdentity::Unique(owner)) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function = std::move(body);
        } else {
            function = [body = std::move(body)](Args...) mutable { body(); };
        }
    }

    /// True while it is set and its owner lives.
    explicit operator bool() const { return identity.owner && identity.owner->load(); }

    void operator()(Args... args) const {
        if (*this) function(std::forward<Args>(args)...);
    }

    bool operator==(const Callback& other) const { return identity == other.identity; }

private:
    CallbackIdentity identity;
    std::function<void(Args...)> function;
};

}  // namespace huevella
