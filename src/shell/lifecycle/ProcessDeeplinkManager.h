#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace huevella {

/// Records the link that launched the app or reached it since. The first one stays for the run.
class ProcessDeeplinkManager : public Component {
public:
    static inline Handle<ProcessDeeplinkManager> instance;

    /// The last link, or "[none]".
    std::string deeplinkUrl;
    /// A link to a bonus has arrived.
    bool isPendingDeeplink = false;

protected:
    void OnCreate() override;

private:
    void onDeeplinkActivated(const std::string& url);
};

}  // namespace huevella
