/*
 * Turns calls to the crash reporter into journal lines, with the event name telling which method
 * was called and the parameters carrying its arguments. The request to treat uncaught exceptions
 * as fatal is recorded and has no other effect here.
 */
#include "platform/desktop/EventJournal.h"
#include "platform/firebase/Crashlytics.h"

namespace huevella::platform {
namespace {

class DesktopCrashlytics final : public Crashlytics {
public:
    void Log(std::string_view message) override {
        journal.Write("breadcrumb", {{"message", std::string(message)}});
    }

    void SetCustomKey(std::string_view key, std::string_view value) override {
        journal.Write("custom_key", {{"key", std::string(key)}, {"value", std::string(value)}});
    }

    void ReportUncaughtExceptionsAsFatal() override {
        journal.Write("uncaught_exceptions_are_fatal");
    }

private:
    EventJournal journal{"breadcrumbs.jsonl"};
};

}  // namespace

std::unique_ptr<Crashlytics> Crashlytics::MakeDefault() {
    return std::make_unique<DesktopCrashlytics>();
}

}  // namespace huevella::platform
