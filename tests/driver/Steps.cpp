/*
 * Turns the text of a step into a function that carries it out on a driver. ParseStep splits off
 * the verb and binds the argument to the matching action, and the driver isn't touched until the
 * result is called. Numbers are read during parsing, so a bad one is reported before the step
 * runs.
 */
#include "driver/Steps.h"

#include <charconv>

#include "driver/Colourist.h"
#include "driver/Driver.h"
#include "driver/HomeSteps.h"

namespace huevella {
namespace {

template <class Number>
Number NumberIn(const std::string& text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12x" fails, and so does an empty text. Unlike `number <
    // 0`, the negated test also refuses NaN, which from_chars can read into a double.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= 0)) {
        throw StepFailed("\"" + text + "\" is not a number from 0 up");
    }
    return number;
}

void OpenPicture(Driver& driver, int pictureId) {
    Colourist(driver).Open(pictureId);
}

void PaintPicture(Driver& driver) {
    Colourist(driver).Finish();
}

void SetBackground(Driver& driver, bool inBackground) {
    Application::ReportBackground(inBackground);
    driver.RunFrames();
}

}  // namespace

std::function<void(Driver&)> ParseStep(const std::string& step) {
    using std::placeholders::_1;
    const std::size_t colon = step.find(':');
    // The verb keeps its colon: "open:12" splits into "open:" and "12", while a bare "open"
    // matches no step. Only the first colon splits. With no colon, npos + 1 would be 0 and the
    // verb empty.
    const std::string verb = step.substr(0, colon == step.npos ? colon : colon + 1);
    const std::string argument = step.substr(verb.size());

    if (verb == "home") return GoHome;
    if (verb == "category:") return std::bind(OpenCategory, _1, NumberIn<int>(argument));
    if (verb == "scroll:") return std::bind(Fling, _1, NumberIn<int>(argument));
    if (verb == "tap:") return std::bind(&Driver::TapOn, _1, argument);

    if (verb == "open:") return std::bind(OpenPicture, _1, NumberIn<int>(argument));
    if (verb == "paint") return PaintPicture;

    if (verb == "back") return std::bind(&Driver::TapKey, _1, Key::Back);
    if (verb == "background") return std::bind(SetBackground, _1, true);
    if (verb == "foreground") return std::bind(SetBackground, _1, false);

    if (verb == "wait:") return std::bind(&Driver::RunSeconds, _1, NumberIn<double>(argument));
    if (verb == "monkey:") return std::bind(Monkey, _1, NumberIn<int>(argument));
    if (verb == "shot:") return std::bind(&Driver::Shot, _1, argument);
    throw StepFailed("There is no step \"" + step + "\"");
}

}  // namespace huevella
