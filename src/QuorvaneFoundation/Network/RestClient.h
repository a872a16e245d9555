#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace QuorvaneFoundation {

using namespace huevella;

/// Sends requests to the maker's services, with headers that tell which app is asking.
class RestClient : public Component {
public:
    /// Gets the text of the answer, or of the error.
    using TextCallback = Callback<const std::string&>;

    static inline Handle<RestClient> Instance;

    /// Exactly one of the two callbacks is called, perhaps at once. Either may be left out.
    void Get(std::string url, TextCallback onSuccess = {}, TextCallback onError = {});
    /// The same with `data`, which is JSON, as the body.
    void Post(std::string url, std::string data, TextCallback onSuccess = {},
              TextCallback onError = {});

protected:
    void OnCreate() override { Instance = this; }

private:
    Routine Send(HttpRequest request, TextCallback onSuccess, TextCallback onError);
};

}  // namespace QuorvaneFoundation
