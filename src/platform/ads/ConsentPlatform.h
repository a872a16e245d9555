#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "platform/Service.h"

namespace huevella::platform {

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

/// Asks the player for consent to ads. Any thread may call it; it answers on a thread of its own.
class ConsentPlatform : public Service<ConsentPlatform> {
public:
    static std::unique_ptr<ConsentPlatform> MakeDefault();

    /// Nothing when the step went well.
    using Error = std::optional<std::string>;

    /// Finds out whether this player has to be asked.
    virtual void Update(const ConsentRequestParameters& parameters,
                        Callback<const Error&> done) = 0;
    /// Answers when the form has been closed, or at once when none is required.
    virtual void LoadAndShowConsentFormIfRequired(Callback<const Error&> done) = 0;
    /// Whether the player agreed to ads chosen for them, as kept from this run or an earlier one.
    /// Nothing until the player has answered. Main thread only.
    virtual std::optional<bool> Answer() const = 0;
};

}  // namespace huevella::platform
