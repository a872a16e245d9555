#pragma once

#include "engine/core/Event.h"
#include "engine/ui/ScrollView.h"

namespace huevella {

/// Pages side by side, of which one fills the view at a time. A swipe turns one page.
class ScrollSnap final : public ScrollView {
public:
    ScrollSnap() : ScrollView(Axis::Horizontal) {}

    /// A new last page, as large as the view. A page that is deactivated keeps its place.
    UiRect& AddPage(std::string name);

    int PageCount() const { return pageCount; }
    /// The page that it shows or is on its way to.
    int CurrentPage() const { return currentPage; }

    /// These slide to a page, and stop at the first and the last. Under a finger they do nothing.
    void GoToPage(int page);
    void NextPage() { GoToPage(currentPage + 1); }
    void PreviousPage() { GoToPage(currentPage - 1); }

    /// Raised with the new page whenever `CurrentPage` has changed, by a swipe or by a call.
    Event<int> onPageChanged;

    bool IsMoving() override;
    bool Catch() override;
    void EndDrag() override;
    void Arrange() override;

protected:
    void Glide(float seconds) override;

private:
    void PlacePages();
    float DistanceToPage() const;

    int pageCount = 0;
    int currentPage = 0;
};

}  // namespace huevella
