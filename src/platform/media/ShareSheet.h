#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/io/Files.h"

namespace huevella::platform {

struct ShareRequest {
    Path file;
    std::string subject;
    std::string text;
};

struct ShareAnswer {
    bool shared = false;
    /// The app that was chosen, if any.
    std::string target;
};

/// Offers a file to other apps, and answers in a later frame. A desktop opens it in its viewer.
void OpenShareSheet(const ShareRequest& request, Callback<const ShareAnswer&> onAnswer);

}  // namespace huevella::platform
