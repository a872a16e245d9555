#pragma once

#include <string_view>

namespace huevella {

class Driver;

/// Goes on until Home shows with nothing over it: leaves a picture, and closes ads and popups.
void GoHome(Driver& driver);

/// Finds the category in the library and opens its view.
void OpenCategory(Driver& driver, int categoryId);

/// Flings the list that shows towards its end, and lets it run for a moment each time.
void Fling(Driver& driver, int times);

/// Drags the list that shows, from its top, until the object with that name can be tapped.
void ScrollTo(Driver& driver, std::string_view name);

}  // namespace huevella
