#pragma once

#include <ranges>

#include "engine/streams/reactive_collection.h"
#include "engine/widgets/dropdown.h"
#include "foundation/bindings/binder.h"

/// Bindings of a dropdown's choice and of its options.
namespace vantry::Fluxtide::Bindings::DropdownExtensions {

using Record = std::shared_ptr<DropdownOption>;

template <class T>
using TextLocator = std::type_identity_t<std::function<std::string(const T&)>>;
template <class T>
using SpriteLocator = std::type_identity_t<std::function<Sprite(const T&)>>;

namespace detail {

/// Binds the choice by its text: the first option with the source's current text is chosen, or else the first of all.
/// Filters decide when that happens, not which text is looked for. Nothing is written back while no option is chosen.
struct ChosenText {
    Subscription operator()(const Ref<Dropdown>& input, const ReactiveProperty<std::string>& property,
                            BindingTypes bindingType, const FilterList<std::string>& filters = {}) const;
    Subscription operator()(const Ref<Dropdown>& input, Getter<std::string> getter, Setter<std::string> setter,
                            BindingTypes bindingType, const FilterList<std::string>& filters = {}) const;
};

/// The place of an option that must exist, or with `orEnd` also the place after the last.
std::vector<Record>::iterator PlaceOf(Dropdown& dropdown, int index, bool orEnd = false);

/// Makes and refreshes the option of an element. Without `spriteLocator` the image is left alone.
template <class T>
struct Locators {
    TextLocator<T> textLocator;
    SpriteLocator<T> spriteLocator;

    void operator()(Record& record, const T& value) const {
        if (!record) record = std::make_shared<DropdownOption>();
        record->text = textLocator(value);
        if (spriteLocator) record->image = spriteLocator(value);
    }
};

/// Keeps the options in step with a collection; `assign(record, element)` gets an empty record for a new element.
template <class T, class Assign>
Subscription MirrorOptions(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<T>& options, Assign assign) {
    return TiedTo(input, [&] {
        input->options.clear();
        return options.Mirror(
            [=](const ItemEvent<T>& added) {
                Record record;
                assign(record, added.value);
                input->options.insert(PlaceOf(*input, added.index, true), record);
            },
            [=](const ReplaceEvent<T>& replaced) { assign(*PlaceOf(*input, replaced.index), replaced.newValue); },
            [=](const ItemEvent<T>& removed) { input->options.erase(PlaceOf(*input, removed.index)); });
    });
}

}  // namespace detail

/// By index or by text, as the source's type says.
inline constexpr AnyOf<Binder<Dropdown, int, &Dropdown::Value, &Dropdown::SetValue>, detail::ChosenText> BindValueTo;

/// Replaces the options by one for each element, and keeps them in step. A replaced element keeps its record.
template <class T>
Subscription BindOptionsTo(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<T>& options,
                           TextLocator<T> textLocator, SpriteLocator<T> spriteLocator = {}) {
    return detail::MirrorOptions(input, options, detail::Locators<T>{textLocator, spriteLocator});
}

Subscription BindOptionsTo(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<std::string>& options);

/// The dropdown shares the collection's records.
Subscription BindOptionsTo(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<Record>& options);

/// Rebuilds the options in each frame in which a plain collection has changed its size, and at no other time.
template <std::ranges::sized_range Collection, class T = std::ranges::range_value_t<Collection>>
Subscription BindOptionsTo(const Ref<Dropdown>& input, std::shared_ptr<Collection> options, TextLocator<T> textLocator,
                           SpriteLocator<T> spriteLocator = {}) {
    const detail::Locators<T> assign{textLocator, spriteLocator};
    return TiedTo(input, [&] {
        return Streams::EveryFrame().Subscribe([=, lastCount = std::size(*options)]() mutable {
            if (std::exchange(lastCount, std::size(*options)) == std::size(*options)) return;
            input->options.clear();
            for (const T& value : *options) assign(input->options.emplace_back(), value);
        });
    });
}

}  // namespace vantry::Fluxtide::Bindings::DropdownExtensions
