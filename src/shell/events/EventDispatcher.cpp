/*
 * Keeps a list of listeners for each event id and calls them when that id is posted. One
 * dispatcher serves all callers through s_instance, which is filled on first use or by a
 * dispatcher that is created before that.
 */
#include "shell/events/EventDispatcher.h"

#include "engine/scene/SceneObject.h"

namespace huevella {

EventDispatcher& EventDispatcher::Instance() {
    if (!s_instance) {
        s_instance = SceneObject::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
    }
    return *s_instance;
}

void EventDispatcher::OnCreate() {
    if (!s_instance) s_instance = this;
    // A second dispatcher takes its whole object with it. Objects are compared, not components, so
    // one on the same object as the first does no harm to it.
    if (&s_instance->Object() != &Object()) Object().Destroy();
}

void EventDispatcher::OnDestroy() {
    // A duplicate being destroyed must not clear the handle of the one in use.
    if (s_instance.Get() != this) return;
    ClearAllListener();
    s_instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID id, Listener callback) {
    _listeners[id].Add(std::move(callback));
}

void EventDispatcher::RemoveListener(EventID id, const Listener& callback) {
    const auto entry = _listeners.find(id);
    // An emptied entry stays in the map, so removing a listener during Raise doesn't destroy the
    // event being raised. The next PostEvent drops it.
    if (entry != _listeners.end()) entry->second.Remove(callback);
}

void EventDispatcher::PostEvent(EventID id, const std::any& param) {
    const auto entry = _listeners.find(id);
    if (entry == _listeners.end()) return;
    if (entry->second.IsEmpty()) {
        _listeners.erase(entry);
    } else {
        entry->second.Raise(param);
    }
}

void EventDispatcher::ClearAllListener() {
    _listeners.clear();
}

namespace EventDispatcherExtension {

void RegisterListener(const Component&, EventID id, EventDispatcher::Listener callback) {
    EventDispatcher::Instance().RegisterListener(id, std::move(callback));
}

void RemoveListener(const Component&, EventID id, const EventDispatcher::Listener& callback) {
    // Instance() makes a dispatcher when there is none, so ask HasInstance() first while a scene
    // is being torn down.
    EventDispatcher::Instance().RemoveListener(id, callback);
}

void PostEvent(const Component&, EventID id, const std::any& param) {
    EventDispatcher::Instance().PostEvent(id, param);
}

}  // namespace EventDispatcherExtension
}  // namespace huevella
