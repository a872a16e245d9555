#pragma once

#include <memory>
#include <mutex>

namespace huevella::platform {

/// Gives the interface of an outside service its one implementation. That is what
/// `Interface::MakeDefault()` returns, unless another was installed. Any thread may ask for it.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Instance() {
        std::scoped_lock lock(mutex);
        if (!installed) installed = Interface::MakeDefault();
        return *installed;
    }

    /// Puts another implementation in place. Do so before the service is first used.
    template <class Implementation>
    static Implementation& Install() {
        auto made = std::make_unique<Implementation>();
        Implementation& result = *made;
        std::scoped_lock lock(mutex);
        installed = std::move(made);
        return result;
    }

private:
    static inline std::mutex mutex;
    static inline std::unique_ptr<Interface> installed;
};

}  // namespace huevella::platform
