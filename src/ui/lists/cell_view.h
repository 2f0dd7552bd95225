#pragma once

#include <functional>
#include <utility>

#include "engine/scene/component.h"

namespace vantry::Vesk::UI {

/// A cell of a `Scroller`. The prototype cell must carry a component that implements it.
class ICellView {
public:
    virtual ~ICellView() = default;

    /// The cell's own index, as its data source gave it.
    virtual int Index() const = 0;
    /// The index of the item that it shows.
    virtual int DataIndex() const = 0;
    /// Shows the item.
    virtual void Refresh() = 0;
};

/// The base of a cell that shows items of type `T`.
template <class T>
class CellView : public Component, public ICellView {
public:
    /// Fetches an item by its index.
    std::function<T(int)> FuncDataByIndex;

    int Index() const override { return index_; }
    int DataIndex() const override { return dataIndex_; }

    /// Gives the cell another item, without refreshing it.
    virtual void Initialized(int index, int dataIndex) {
        index_ = index;
        dataIndex_ = dataIndex;
    }
    virtual void Initialized(std::function<T(int)> funcDataByIndex, int index, int dataIndex) {
        CellView::Initialized(index, dataIndex);
        FuncDataByIndex = std::move(funcDataByIndex);
    }

private:
    int index_ = 0;
    int dataIndex_ = 0;
};

}  // namespace vantry::Vesk::UI
