#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Templates.h"
#include "engine/ui/ScrollView.h"

namespace huevella {

/// The base of the component at the root of a grid's cell.
class GridCell : public Component {
public:
    /// A cell is used again only for an item whose template has this type.
    virtual std::string GetCellTypeIdentifier() const { return DEFAULT_TYPE; }

    static constexpr const char* DEFAULT_TYPE = "cell";
};

/// How to make a cell. `build` must add a `GridCell` to the root, whose type is `typeId`.
struct CellTemplate {
    Template build;
    std::string typeId = GridCell::DEFAULT_TYPE;
};

struct CellProperties {
    Vec2 minSize{};
    /// Its share of the width that its row has to spare.
    float expansionWeight = 0;
};

/// Tells a `GridScroller` what to show.
class GridDelegate {
public:
    virtual int CellCount() = 0;
    virtual CellProperties CellPropertiesAt(int index) = 0;
    virtual const CellTemplate& CellTemplateAt(int index) = 0;
    /// Fills a new or recycled cell. The cell is active and has its size by then.
    virtual void UpdateCell(GridCell& cell, int index) = 0;

protected:
    ~GridDelegate() = default;
};

/// A vertical list of any length that has objects only for the cells in view, and recycles them.
/// Cells run from left to right and wrap into rows.
class GridScroller final : public ScrollView {
public:
    /// The width at which a row wraps, padding included. At 0 it is the width of the view.
    float wrapSize = 0;
    Padding padding;
    Vec2 spacing{0, 0};

    /// A rectangle across the top of the content, which scrolls with it. The cells begin below.
    UiRect& AddHeader(std::string name, float height);

    /// `source` is a component, or another `Owner`, and a `GridDelegate`.
    template <class T>
    void Initialize(T& source) {
        delegate = {&source, source.GetLifeline()};
    }

    /// Asks for the count, the sizes and the cells anew, and goes to a position whose Y runs from 0
    /// at the top to 1 at the end.
    void Recalculate(Vec2 normalizedPosition = {0, 0});

    /// The cell that shows that item, or null when it is out of view.
    GridCell* CellAt(int index) const;

    void Arrange() override;

private:
    struct WeakDelegate {
        GridDelegate* target = nullptr;
        Lifeline alive;
        GridDelegate* Get() const { return alive && alive->load() ? target : nullptr; }
    };

    void PlaceCells();
    void ShowCellsInView();
    void ShowCell(GridDelegate& source, int index);
    GridCell& TakeCell(const CellTemplate& recipe);
    void Recycle(const Handle<GridCell>& cell);

    WeakDelegate delegate;
    Handle<UiRect> header;
    /// From the content's top left corner, with Y running down.
    std::vector<Rect> places;
    std::map<int, Handle<GridCell>> shown;
    std::map<std::string, std::vector<Handle<GridCell>>> spare;
};

}  // namespace huevella
