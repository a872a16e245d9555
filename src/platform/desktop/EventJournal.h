#pragma once

#include <fstream>
#include <mutex>
#include <string_view>

#include "platform/firebase/AnalyticsParameter.h"

namespace huevella::platform {

/// A file in the data folder that takes, one JSON line each, the events that a service would have
/// sent away. It is begun anew in each run. Any thread may write.
class EventJournal {
public:
    explicit EventJournal(std::string_view fileName);

    void Write(std::string_view event, const AnalyticsParameters& parameters = {});

private:
    std::mutex mutex;
    std::ofstream file;
};

}  // namespace huevella::platform
