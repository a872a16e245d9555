#pragma once

#include "engine/async/MainThread.h"

namespace QuorvaneFoundation {
using namespace huevella;

/// A callback that any thread may call, and that has `then` run on the main thread soon after.
template <class... Args>
Callback<Args...> ContinueOnMainThread(Callback<Args...> then) {
    return {Process(), [then](Args... args) {
                PostToMainThread({Process(), [then, args...] { then(args...); }});
            }};
}

}  // namespace QuorvaneFoundation
