/*
 * Builds the My Work page: two picture grids in the same place, each with a notice for when it is
 * empty, and a strip of two tabs above them. The grids come first, then the controller that
 * receives them, and last the tabs, whose clicks call that controller. Nothing here hides a grid
 * or a notice, so the choice of what shows is the controller's.
 */
#include "app/scenes/home/HomeParts.h"
#include "app/theme/Widgets.h"
#include "shell/grids/GridControllers.h"
#include "shell/home/MyWorkViewController.h"

namespace huevella {
namespace {

constexpr float TRACK_RIM = 8;
constexpr float TRACK_HEIGHT = 128;
// The tabs begin 30 down and end at 158, so the grids start 10 below them, at 168.
constexpr Padding BELOW_TABS{.top = TRACK_HEIGHT + 40};

/// `half` is 0 for the left tab and 1 for the right.
Button& AddTab(UiRect& track, std::string name, float half, Handle<UiImage>& image) {
    UiRect& tab = Panel(track, std::move(name), WHITE, Shape::Tab).Fill(TRACK_RIM);
    // Cuts the track in halves: 0 gives the span from 0 to 0.5, and 1 the span from 0.5 to 1.
    tab.SetAnchors({half / 2, 0}, {(half + 1) / 2, 1});
    image = tab.Object().Get<UiImage>();
    Button& button = MakeButton(tab);
    // Extends the touch area past the rim of 8, to 8 beyond the track's edge.
    button.hitMargin = 2 * TRACK_RIM;
    return button;
}

void BuildTabs(UiRect& page, MyWorkViewController& view) {
    // It is dark so that the grey name of the resting tab can be read.
    UiRect& track = Panel(page, "Tabs", Theme::INK).AlongTop(TRACK_HEIGHT, 30, 50);

    Button& inProgress = AddTab(track, "InProgressTab", 0, view.inprogressButtonImg);
    view.inprogressButtonText =
        Label(inProgress.Area(), "Label", "In progress", TextLook::Body, WHITE);
    // A lambda, because the method takes an argument that the click does not supply.
    inProgress.onClick.Add(view, [&view] { view.SwitchToInProgress(true); });

    Button& completed = AddTab(track, "CompletedTab", 1, view.completedButtonImg);
    view.completedButtonText = Label(completed.Area(), "Label", "Completed", TextLook::Body, WHITE);
    completed.onClick.Add(view, [&view] { view.SwitchToCompleted(true); });
}

// Each controller gets a child object of its own, because FillWithPictureGrid adds a scroller to
// whatever object the controller is on.
template <class Controller>
Controller& AddGrid(UiRect& page, std::string name) {
    auto& controller =
        page.CreateChild(std::move(name)).Fill(BELOW_TABS).template Add<Controller>();
    FillWithPictureGrid(controller);
    return controller;
}

}  // namespace

MyWorkViewController& BuildMyWorkView(UiRect& page) {
    auto& inProgress = AddGrid<InprogressGridController>(page, "InProgressGrid");
    auto& completed = AddGrid<CompletedGridController>(page, "CompletedGrid");

    auto& view = page.Add<MyWorkViewController>();
    view.inprogressGridController = inProgress;
    view.completedGridController = completed;
    // Relies on the `grid` that AddGrid has set. The notice hangs below that grid, so it goes away
    // with it when the tab changes.
    view.doneInprogress =
        EmptyNotice(inProgress.grid->Area(), "NothingInProgress", "empty_in_progress",
                    "Nothing on your desk.\nPick a picture from the Library!");
    view.doneCompleted = EmptyNotice(completed.grid->Area(), "NothingCompleted", "empty_completed",
                                     "The pictures that you finish\nwill hang here.");
    BuildTabs(page, view);
    return view;
}

}  // namespace huevella
