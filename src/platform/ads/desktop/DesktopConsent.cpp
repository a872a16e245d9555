/*
 * Asks for consent to ads in a form drawn by the game and keeps the answer in the preferences.
 * `Update` only checks that a network can be reached. `LoadAndShowConsentFormIfRequired` moves to
 * the main thread, where `ShowForm` opens the form and puts the caller on a waiting list. Either
 * button ends in `Close`, which stores the answer, removes the form and sends a notice to each
 * waiting caller.
 */
#include <utility>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/io/Preferences.h"
#include "engine/runtime/Application.h"
#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/desktop/Placeholder.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

using namespace Placeholder;

/// Where the answer outlasts the run, as a phone's consent service keeps it: 1 yes, 0 no.
constexpr const char* ANSWER_KEY = "desktop_ads_consent";

// The buttons belong to the form's canvas, so these references are good only while it exists.
struct Form {
    Button& decline;
    Button& accept;
};

Form BuildForm(UiRect& screen) {
    Box(screen, "Backdrop", BLACK.WithAlpha(0.6f));
    UiRect& form = Box(screen, "Form", LIGHT).Center({900, 680});
    Text(form, "Title", "About the ads", 64, DARK).Area().AlongTop(90, 60, 60);
    UiText& message = Text(form, "Message",
                           "This game shows test ads where a phone would show real ones. May the "
                           "ad networks choose them by what they learn about you? Here, nothing "
                           "leaves this computer.",
                           44, SLATE);
    message.style.weight = FontWeight::Medium;
    message.Area().AlongTop(260, 170, 70);

    Button& decline = TextButton(form, "ConsentDecline", "No");
    decline.Area().Pin(Anchor::BOTTOM_LEFT, {70, 60}, {360, 144});
    Button& accept = TextButton(form, "ConsentAccept", "Yes", ACCENT);
    accept.Area().Pin(Anchor::BOTTOM_RIGHT, {-70, 60}, {360, 144});
    return {decline, accept};
}

class DesktopConsent final : public ConsentPlatform, public Owner {
public:
    void Update(const ConsentRequestParameters&, Callback<const Error&> done) override {
        Error error;
        if (!Application::IsNetworkReachable()) {
            error = "Can't ask for consent to ads while offline";
        }
        // The error is captured by copy, because the local one is gone by the time the notice
        // runs.
        Notices::Send([done, error] { done(error); });
    }

    void LoadAndShowConsentFormIfRequired(Callback<const Error&> done) override {
        // The caller may be on any thread, but the form and the waiting list are touched on the
        // main thread only, so they need no lock.
        PostToMainThread({*this, [this, done] { ShowForm(done); }});
    }

    std::optional<bool> Answer() const override {
        // Keeps a player who hasn't answered yet apart from one who said no, which is stored as 0.
        if (!Preferences::Has(ANSWER_KEY)) return std::nullopt;
        return Preferences::GetInt(ANSWER_KEY) == 1;
    }

private:
    void ShowForm(const Callback<const Error&>& done) {
        // A call made while the form is open only joins the waiting list, and one answer then
        // serves both callers. `Close` doesn't reset `screen`, so opening the form again relies on
        // the handle being empty once its object is destroyed.
        if (!screen) {
            UiRect& canvas = NewCanvas("ConsentForm", Depth::ConsentForm);
            screen = canvas;
            const Form form = BuildForm(canvas);
            form.decline.onClick.Add(canvas, [this] { Close(false); });
            form.accept.onClick.Add(canvas, [this] { Close(true); });
        }
        waiting.push_back(done);
    }

    void Close(bool agreed) {
        // Stored before the callers are notified, so `Answer` already gives the new value when
        // they ask for it.
        Preferences::SetInt(ANSWER_KEY, agreed ? 1 : 0);
        screen->Object().Destroy();
        // The list is emptied as it is taken, so no caller is answered again by a later form. They
        // get no error for a no either: that is an answer, not a failure.
        for (const auto& done : std::exchange(waiting, {})) {
            Notices::Send([done] { done(std::nullopt); });
        }
    }

    Handle<UiRect> screen;
    std::vector<Callback<const Error&>> waiting;
};

}  // namespace

std::unique_ptr<ConsentPlatform> ConsentPlatform::MakeDefault() {
    return std::make_unique<DesktopConsent>();
}

}  // namespace huevella::platform
