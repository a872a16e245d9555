#pragma once

#include <string_view>

#include "driver/JourneyTest.h"
#include "driver/MadeUpContent.h"

namespace huevella {

/// A test of the whole app on a small library of its own.
class HomeTest : public JourneyTest {
protected:
    static constexpr int CATEGORY = 276;
    /// The first two of the category's six pictures.
    static constexpr int FREE = 13563;
    static constexpr int LOCKED = 201;

    HomeTest();

    /// Launches on `content`.
    void Start();
    /// The same, as a player who has had the first picture, and goes on to Home.
    void StartAtHome();

    /// Scrolls the picture into view and taps it.
    void TapPicture(int id);
    void AwaitScene(std::string_view name);
    /// Waits until that picture is being played.
    void AwaitPicture(int id);
    void AwaitObject(std::string_view name);
    /// Whether an object with that name is active.
    static bool Shows(std::string_view name);

    MadeUpContent content;
};

}  // namespace huevella
