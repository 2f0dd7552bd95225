#pragma once

#include "ui/lists/cell_view.h"

namespace vantry::Vesk::UI {

class Scroller;

/// The data source of a `Scroller`, which itself calls only `Count` and `SetCellView`. A component implements it.
class IScrollController {
public:
    virtual ~IScrollController() = default;

    /// The number of items.
    virtual unsigned Count() const = 0;
    /// The size of an item's cell.
    virtual float GetCellSize(Scroller& scroller, int dataIndex) = 0;
    /// Shows item `index` in `cell`. Called whenever a cell gets an item.
    virtual void SetCellView(ICellView& cell, int index) = 0;
    /// The cell for an item, or null.
    virtual ICellView* GetCellView(Scroller& scroller, int dataIndex, int cellIndex) = 0;
};

}  // namespace vantry::Vesk::UI
