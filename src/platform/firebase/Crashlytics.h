#pragma once

#include <string_view>

#include "platform/Service.h"

namespace huevella::platform {

/// The crash reporter. Any thread may call it.
class Crashlytics : public Service<Crashlytics> {
public:
    static std::unique_ptr<Crashlytics> MakeDefault();

    /// Leaves a breadcrumb that a crash report would carry.
    virtual void Log(std::string_view message) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
    virtual void ReportUncaughtExceptionsAsFatal() = 0;
};

}  // namespace huevella::platform
