#pragma once

#include <exception>

namespace huevella {

/// Logs an exception that left a handler, at level `LogLevel::Exception`.
void ReportException(const std::exception_ptr& exception);

/// Runs a handler so that an exception which leaves it is logged and the frame goes on.
template <class Handler>
void Guarded(Handler&& handler) {
    try {
        handler();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

}  // namespace huevella
