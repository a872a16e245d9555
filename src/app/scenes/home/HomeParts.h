#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/ui/GridScroller.h"

// The views of the Home scene, and what they have in common.
namespace huevella {

class CategoryViewController;
class HomeUIController;
class LibraryViewController;
class MyWorkViewController;
class PictureGridController;
class ShowRewardedController;

/// The strip with the logo or the title, which the pages begin below.
constexpr float HOME_TOP_BAR_HEIGHT = 196;

LibraryViewController& BuildLibraryView(UiRect& page);
MyWorkViewController& BuildMyWorkView(UiRect& page);
/// It starts inactive.
CategoryViewController& BuildCategoryView(UiRect& parent);
/// Fills `area` with the pager of offers.
void BuildTopBanner(UiRect& area);
/// Sets the controller's bottom bar, its tab buttons and their frame.
void BuildTabBar(UiRect& parent, HomeUIController& home);

/// Makes the controller's object a scrolling grid of picture cells.
void FillWithPictureGrid(PictureGridController& controller);

/// An illustration over a line of text, for a view with nothing in it.
SceneObject& EmptyNotice(UiRect& parent, std::string name, std::string_view illustration,
                         std::string message);

/// A rewarded ad on `object`. `failed` is for when there is none to be had or it does not show.
ShowRewardedController& AddRewardedAd(SceneObject& object, std::string placement,
                                      Callback<bool> closed, Callback<> failed);

}  // namespace huevella
