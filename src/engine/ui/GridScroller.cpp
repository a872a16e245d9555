/*
 * Shows a long list with objects only for the cells near the view. Recalculate asks the delegate
 * for sizes and turns them into one rectangle per item in `places`, which also sets the content's
 * length. After each scroll step, ShowCellsInView finds the range of indices in view, moves cells
 * outside it from `shown` to `spare`, and fills the gaps from `spare` or with new objects. Indices
 * in `shown` refer to `places`, so both are renewed together.
 */
#include "engine/ui/GridScroller.h"

#include <algorithm>
#include <span>
#include <utility>

namespace huevella {
namespace {

/// Cells this near the view are there already, for their shadows and their pictures' head start.
constexpr float LOOK_AHEAD = 120;
constexpr float ROUNDING_SLACK = 0.01f;

/// How many of `cells` fit side by side. Never none.
std::size_t CountInRow(std::span<const CellProperties> cells, float width, float gap) {
    // The first cell counts without a test, so one wider than the row gets a row to itself and the
    // loop in PlaceCells moves on. `cells` must not be empty.
    std::size_t count = 1;
    for (float used = cells[0].minSize.x; count < cells.size(); ++count) {
        used += gap + cells[count].minSize.x;
        if (used > width + ROUNDING_SLACK) break;
    }
    return count;
}

/// Appends the places of one row, and returns its height.
float PlaceRow(std::span<const CellProperties> row, Vec2 corner, float width, float gap,
               std::vector<Rect>& places) {
    // One gap too many, since the loop takes off a gap for every cell. With width 300, gap 10 and
    // two cells of 100, it leaves 310 - 110 - 110 = 90.
    float spareWidth = width + gap;
    float weights = 0;
    float height = 0;
    for (const CellProperties& cell : row) {
        spareWidth -= cell.minSize.x + gap;
        weights += cell.expansionWeight;
        height = std::max(height, cell.minSize.y);
    }
    // Weights of 1 and 2 would split those 90 into 30 and 60. When the cells are too wide there is
    // nothing to share, and they keep their minimum widths.
    const float widthPerWeight = weights > 0 ? std::max(spareWidth, 0.0f) / weights : 0;
    for (const CellProperties& cell : row) {
        const float cellWidth = cell.minSize.x + widthPerWeight * cell.expansionWeight;
        places.push_back(Rect::FromSize(corner, {cellWidth, height}));
        corner.x += cellWidth + gap;
    }
    return height;
}

}  // namespace

UiRect& GridScroller::AddHeader(std::string name, float height) {
    header = Content().CreateChild(std::move(name)).AlongTop(height);
    return *header;
}

void GridScroller::Recalculate(Vec2 normalizedPosition) {
    // An index may stand for another item from now on, so every cell goes back and is filled anew.
    // `shown` is already empty while they are recycled.
    for (const auto& [index, cell] : std::exchange(shown, {})) Recycle(cell);
    PlaceCells();
    // Needs the new content length from PlaceCells, as MaxOffset depends on it.
    SetOffset(normalizedPosition.y * MaxOffset());
    ShowCellsInView();
}

void GridScroller::PlaceCells() {
    std::vector<CellProperties> cells;
    if (GridDelegate* source = delegate.Get()) {
        for (int i = 0, count = source->CellCount(); i < count; ++i) {
            cells.push_back(source->CellPropertiesAt(i));
        }
    }

    const float width = (wrapSize > 0 ? wrapSize : Area().Width()) - padding.left - padding.right;
    float y = padding.top + (header ? header->Height() : 0);
    places.clear();
    for (std::span<const CellProperties> rest = cells; !rest.empty();) {
        const std::size_t count = CountInRow(rest, width, spacing.x);
        y += PlaceRow(rest.first(count), {padding.left, y}, width, spacing.x, places);
        rest = rest.subspan(count);
        // The gap goes between rows only, not after the last.
        if (!rest.empty()) y += spacing.y;
    }
    Content().SetSizeDeltaY(y + padding.bottom);
}

GridCell* GridScroller::CellAt(int index) const {
    const auto found = shown.find(index);
    return found == shown.end() ? nullptr : found->second.Get();
}

void GridScroller::Arrange() {
    // This moves the offset, so the cells in view are chosen after it.
    ScrollView::Arrange();
    ShowCellsInView();
}

void GridScroller::ShowCellsInView() {
    GridDelegate* source = delegate.Get();
    if (!source) return;

    const float top = Offset() - LOOK_AHEAD;
    const float bottom = Offset() + ViewLength() + LOOK_AHEAD;
    const auto countWhile = [this](auto holds) {
        return static_cast<int>(std::ranges::partition_point(places, holds) - places.begin());
    };
    // The binary search relies on rows running downwards in `places`, with one top and one height
    // for all cells of a row. `first` and `end` therefore fall on row borders.
    const int first = countWhile([&](const Rect& place) { return place.max.y < top; });
    const int end = countWhile([&](const Rect& place) { return place.min.y <= bottom; });

    // Recycling comes before showing, so that a cell that has just left can serve an item that
    // comes into view.
    std::erase_if(shown, [&](const auto& entry) {
        const bool outOfView = entry.first < first || entry.first >= end;
        if (outOfView) Recycle(entry.second);
        return outOfView;
    });
    for (int index = first; index < end; ++index) {
        if (!shown.contains(index)) ShowCell(*source, index);
    }
}

void GridScroller::ShowCell(GridDelegate& source, int index) {
    GridCell& cell = TakeCell(source.CellTemplateAt(index));
    // Entered before UpdateCell runs, so the delegate can already find it through CellAt.
    shown[index] = cell;

    const Rect& place = places[index];
    // `places` has Y running down, the UI has it running up, hence the flip.
    UiRect::Of(cell.Object())
        .CenterAt(Anchor::TOP_LEFT, place.Center() * Vec2(1, -1), place.Size());
    cell.Object().SetActive(true);
    source.UpdateCell(cell, index);
}

GridCell& GridScroller::TakeCell(const CellTemplate& recipe) {
    auto& cells = spare[recipe.typeId];
    // Handles equal to an empty one go first, as the last handle is dereferenced below.
    std::erase(cells, Handle<GridCell>());
    if (cells.empty()) return Spawn(recipe.build, &Content().Object()).Get<GridCell>();

    GridCell& cell = *cells.back();
    cells.pop_back();
    return cell;
}

void GridScroller::Recycle(const Handle<GridCell>& cell) {
    if (!cell) return;
    cell->Object().SetActive(false);
    // Filed under the type the cell itself reports, while TakeCell looks under the template's
    // `typeId`. If the two differ, the cell is not found again for that template.
    spare[cell->GetCellTypeIdentifier()].push_back(cell);
}

}  // namespace huevella
