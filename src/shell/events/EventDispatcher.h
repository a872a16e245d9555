#pragma once

#include <any>
#include <map>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "shell/events/EventID.h"

namespace huevella {

/// An event bus. It goes with its scene, and its listeners with it.
class EventDispatcher : public Component {
public:
    using Listener = Callback<const std::any&>;

    /// Makes one in the present scene when there is none.
    static EventDispatcher& Instance();
    static bool HasInstance() { return bool(s_instance); }

    void RegisterListener(EventID id, Listener callback);
    void RemoveListener(EventID id, const Listener& callback);
    /// Calls the listeners of `id` in the order they were registered.
    void PostEvent(EventID id, const std::any& param = {});
    void ClearAllListener();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline Handle<EventDispatcher> s_instance;

    std::map<EventID, Event<const std::any&>> _listeners;
};

/// Shortcuts to `EventDispatcher::Instance()` for components.
namespace EventDispatcherExtension {

void RegisterListener(const Component& listener, EventID id, EventDispatcher::Listener callback);
void RemoveListener(const Component& sender, EventID id, const EventDispatcher::Listener& callback);
void PostEvent(const Component& sender, EventID id, const std::any& param = {});

}  // namespace EventDispatcherExtension
}  // namespace huevella
