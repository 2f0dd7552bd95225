#pragma once

#include <vector>

#include "ui/lists/scroller.h"

namespace vantry::Vesk::UI {

/// The base of a data source over a list of `T`. It becomes its scroller's data source when it wakes.
template <class T>
class ScrollBaseController : public Component, public IScrollController {
public:
    Ref<Scroller> scroller;
    /// Calls `Initialized` on waking.
    bool selfInitialize = false;

    void Describe(Fields& fields) override {
        fields("scroller", scroller);
        fields("selfInitialize", selfInitialize);
    }

    void Awake() override {
        if (selfInitialize) Initialized();
        scroller->dataSource = this;
    }

    unsigned Count() const override { return static_cast<unsigned>(data.size()); }

    /// For a subclass to fill `data`, by itself or from a given list. The base does neither.
    virtual void Initialized() {}
    virtual void Initialized(std::vector<T> /*data*/) {}

    /// The item at that index; `std::out_of_range` when there is none.
    const T& DataByIndex(int dataIndex) const { return data.at(static_cast<std::size_t>(dataIndex)); }

protected:
    std::vector<T> data;
};

}  // namespace vantry::Vesk::UI
