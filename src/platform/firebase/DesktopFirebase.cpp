/*
 * Plays the part of the Firebase services with a journal and the settings. Remote values pass
 * through three maps: `Fetch` fills `fetched` from the settings, `Activate` copies that to
 * `active`, and `GetValue` looks in `active` before `defaults`. One mutex guards the maps and the
 * fetch time. Answers go out through `Notices`, so callbacks run on a worker that doesn't hold
 * this mutex and may call back in.
 */
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "engine/runtime/Application.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/Notices.h"
#include "platform/firebase/Firebase.h"

namespace huevella::platform {
namespace {

RemoteValue ToRemoteValue(const nlohmann::json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Integers come before the general number test, which holds for them too and would turn them
    // into doubles.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    // Arrays, objects and null have no type of their own here and become their JSON text, so null
    // reads as "null".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Keeps analytics in a journal and takes the remote values from the settings. No push message
/// ever reaches a desktop.
class DesktopFirebase final : public Firebase {
public:
    void CheckDependencies(Callback<DependencyStatus> done) override {
        Notices::Send([done] { done({true, "Available"}); });
    }

    void LogEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        journal.Write(name, parameters);
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        journal.Write("user_property", {{std::string(name), std::string(value)}});
    }

    void SetUserId(std::string_view userId) override {
        journal.Write("user_id", {{"id", std::string(userId)}});
    }

    void SetDefaults(RemoteValues newDefaults, Callback<> done) override {
        std::scoped_lock lock(mutex);
        defaults = std::move(newDefaults);
        Notices::Send(done);
    }

    void Fetch(std::chrono::seconds cacheExpiration, Callback<FetchResult> done) override {
        // Without delay: the start-up reads remote values as soon as the local catalogue is in.
        Notices::Send([this, cacheExpiration, done] { done(Refresh(cacheExpiration)); });
    }

    void Activate(Callback<> done) override {
        std::scoped_lock lock(mutex);
        // A copy, so that a later refresh can rebuild `fetched` without touching the values in
        // use.
        active = fetched;
        Notices::Send(done);
    }

    DateTime LastFetchTime() const override {
        std::scoped_lock lock(mutex);
        return fetchTime;
    }

    RemoteValue GetValue(std::string_view key) const override {
        std::scoped_lock lock(mutex);
        for (const RemoteValues* values : {&active, &defaults}) {
            if (const auto found = values->find(key); found != values->end()) return found->second;
        }
        return {};
    }

private:
    FetchResult Refresh(std::chrono::seconds cacheExpiration) {
        std::scoped_lock lock(mutex);
        const DateTime now = DateTime::UtcNow();
        // With an expiration of 3600 seconds, a call 600 seconds after the last fetch succeeds
        // without reading the settings. A failure below leaves `fetchTime` alone, so it doesn't
        // hold back the next try.
        if (now - fetchTime < cacheExpiration) return FetchResult::Success;
        if (!Application::IsNetworkReachable()) return FetchResult::Failure;

        // Emptied first, so that keys gone from the settings don't linger.
        fetched.clear();
        for (const auto& entry : Settings::Section("remoteConfig").items()) {
            fetched[entry.key()] = ToRemoteValue(entry.value());
        }
        fetchTime = now;
        return FetchResult::Success;
    }

    EventJournal journal{"analytics.jsonl"};
    mutable std::mutex mutex;
    RemoteValues defaults, fetched, active;
    DateTime fetchTime;
};

}  // namespace

std::unique_ptr<Firebase> Firebase::MakeDefault() {
    return std::make_unique<DesktopFirebase>();
}

}  // namespace huevella::platform
