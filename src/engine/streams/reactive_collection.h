#pragma once

#include <vector>

#include "engine/streams/subject.h"

namespace vantry {

/// An element that joined or left a collection.
template <class T>
struct ItemEvent {
    int index;
    T value;
};

/// An element that took another's place in a collection.
template <class T>
struct ReplaceEvent {
    int index;
    T oldValue;
    T newValue;
};

/// The reading side of a `ReactiveCollection`. Each event follows the change that it reports.
template <class T>
class ReadOnlyReactiveCollection {
public:
    const std::vector<T>& Items() const { return state_->items; }
    int Count() const { return static_cast<int>(Items().size()); }

    Observable<ItemEvent<T>> Added() const { return state_->added; }
    Observable<ItemEvent<T>> Removed() const { return state_->removed; }
    Observable<ReplaceEvent<T>> Replaced() const { return state_->replaced; }

    /// For keeping a copy in step: tells `add` of each element there is, then each handler of the changes to come.
    template <class Add, class Replace, class Remove>
    Subscription Mirror(Add add, Replace replace, Remove remove) const {
        for (int index = 0; index < Count(); ++index) add(ItemEvent<T>{index, Items()[index]});
        const SubscriptionGroup all;
        all.Add(Added().Subscribe(add));
        all.Add(Replaced().Subscribe(replace));
        all.Add(Removed().Subscribe(remove));
        return all.Handle();
    }

protected:
    struct State {
        std::vector<T> items;
        Subject<ItemEvent<T>> added;
        Subject<ItemEvent<T>> removed;
        Subject<ReplaceEvent<T>> replaced;
    };

    ReadOnlyReactiveCollection() = default;

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A list that announces its changes. Copies share one list.
template <class T>
class ReactiveCollection : public ReadOnlyReactiveCollection<T> {
public:
    explicit ReactiveCollection(std::vector<T> items = {}) { this->state_->items = std::move(items); }

    void Add(T value) const { Insert(this->Count(), std::move(value)); }

    void Insert(int index, T value) const {
        this->state_->items.insert(At(index, this->Count()), value);
        this->state_->added.OnNext({index, std::move(value)});
    }

    void Replace(int index, T value) const {
        T old = std::exchange(*At(index, this->Count() - 1), value);
        this->state_->replaced.OnNext({index, std::move(old), std::move(value)});
    }

    void RemoveAt(int index) const {
        const auto place = At(index, this->Count() - 1);
        T old = std::move(*place);
        this->state_->items.erase(place);
        this->state_->removed.OnNext({index, std::move(old)});
    }

private:
    auto At(int index, int highest) const {
        if (index < 0 || index > highest) throw ArgumentOutOfRangeError("index");
        return this->state_->items.begin() + index;
    }
};

}  // namespace vantry
