/*
 * Turns a scroll view into pages that come to rest one at a time. GoToPage only changes the target
 * and raises the event; Glide then closes the distance frame by frame in place of the usual
 * coasting. EndDrag picks the target from position and speed. Pages are placed again in every
 * Arrange, so they follow the width of the view.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace huevella {
namespace {

constexpr float SLIDE_RATE = 13;
constexpr float SWIPE_SPEED = 500;
constexpr float ARRIVED_DISTANCE = 0.5f;
constexpr float TAPPABLE_DISTANCE = 40;

}  // namespace

UiRect& ScrollSnap::AddPage(std::string name) {
    UiRect& page = Content().CreateChild(std::move(name));
    ++pageCount;
    PlacePages();
    return page;
}

void ScrollSnap::PlacePages() {
    const float width = ViewLength();
    const auto& pages = Content().SetSizeDeltaX(width * pageCount).Object().Children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        UiRect::Of(*pages[i])
            .SetAnchors({0, 0}, {0, 1})
            .SetOffsets({width * i, 0}, {width * (i + 1), 0});
    }
}

void ScrollSnap::GoToPage(int page) {
    page = std::clamp(page, 0, std::max(pageCount - 1, 0));
    // The event is raised only for a real change, after `currentPage` is set, so listeners read
    // the new page.
    if (IsDragged() || page == currentPage) return;
    currentPage = page;
    onPageChanged.Raise(page);
}

float ScrollSnap::DistanceToPage() const {
    return currentPage * ViewLength() - Offset();
}

bool ScrollSnap::IsMoving() {
    return IsDragged() || std::abs(DistanceToPage()) > ARRIVED_DISTANCE;
}

bool ScrollSnap::Catch() {
    return std::abs(DistanceToPage()) > TAPPABLE_DISTANCE;
}

void ScrollSnap::EndDrag() {
    // Has to come first, because GoToPage does nothing while `dragged` is set.
    ScrollView::EndDrag();
    const float position = Offset() / std::max(ViewLength(), 1.0f);
    const float speed = std::exchange(velocity, 0);
    // At position 1.2 a fast swipe forward gives 2, while a slow release or a fast swipe back
    // gives 1. The clamp below keeps it within one page of the current one.
    const float page = speed > SWIPE_SPEED    ? std::ceil(position)
                       : speed < -SWIPE_SPEED ? std::floor(position)
                                              : std::round(position);
    GoToPage(std::clamp(static_cast<int>(page), currentPage - 1, currentPage + 1));
}

void ScrollSnap::Arrange() {
    PlacePages();
    ScrollView::Arrange();
}

void ScrollSnap::Glide(float seconds) {
    const float left = DistanceToPage() * Decay(SLIDE_RATE, seconds);
    // What is left is taken off the target; within half a unit it lands exactly.
    MoveTo(currentPage * ViewLength() - (std::abs(left) > ARRIVED_DISTANCE ? left : 0));
}

}  // namespace huevella
