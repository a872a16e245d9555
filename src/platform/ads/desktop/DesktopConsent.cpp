#include "engine/async/MainThread.h"
#include "engine/runtime/Application.h"
#include "platform/ads/ConsentPlatform.h"
#include "platform/ads/desktop/Placeholder.h"
#include "platform/desktop/Notices.h"

namespace huevella::platform {
namespace {

using namespace Placeholder;

/// The form's one button.
Button& BuildForm(UiRect& screen) {
    Box(screen, "Backdrop", BLACK.WithAlpha(0.6f));
    UiRect& form = Box(screen, "Form", LIGHT).Center({900, 680});
    Text(form, "Title", "About the ads", 64, DARK).Area().AlongTop(90, 60, 60);
    UiText& message = Text(form, "Message",
                           "This game shows test ads where a phone would show real ones. Nothing "
                           "about you leaves this computer.",
                           44, SLATE);
    message.style.weight = FontWeight::Medium;
    message.Area().AlongTop(260, 170, 70);

    Button& accept = TextButton(form, "ConsentAccept", "OK", ACCENT);
    accept.Area().Pin(Anchor::BOTTOM, {0, 60}, {400, 144});
    return accept;
}

class DesktopConsent final : public ConsentPlatform, public Owner {
public:
    void Update(const ConsentRequestParameters&, Callback<const Error&> done) override {
        Error error;
        if (!Application::IsNetworkReachable()) {
            error = "Can't ask for consent to ads while offline";
        }
        Notices::Send([done, error] { done(error); });
    }

    void LoadAndShowConsentFormIfRequired(Callback<const Error&> done) override {
        PostToMainThread({*this, [this, done] { ShowForm(done); }});
    }

private:
    void ShowForm(const Callback<const Error&>& done) {
        if (!accept) {
            UiRect& screen = NewCanvas("ConsentForm", Depth::ConsentForm);
            accept = BuildForm(screen);
            accept->onClick.Add(screen, [&screen] { screen.Object().Destroy(); });
        }
        accept->onClick.Add(*this, [done] { Notices::Send([done] { done(std::nullopt); }); });
    }

    Handle<Button> accept;
};

}  // namespace

std::unique_ptr<ConsentPlatform> ConsentPlatform::MakeDefault() {
    return std::make_unique<DesktopConsent>();
}

}  // namespace huevella::platform
