/*
 * Ties a dropdown's chosen text to a source and fills its options from collections. Both
 * ChosenText forms end in BindChosenText, which looks up the source's text among the options and,
 * for the way back, polls the chosen option each frame. The option bindings go through
 * MirrorOptions, which finds its places with PlaceOf.
 */
#include "foundation/bindings/dropdown_bindings.h"

namespace vantry::Fluxtide::Bindings::DropdownExtensions {
namespace {

Subscription BindChosenText(const Ref<Dropdown>& input, const Side<std::string>& source,
                            Getter<std::string> currentText, BindingTypes bindingType,
                            const FilterList<std::string>& filters) {
    // The empty getter is a placeholder, as the stream made from it is replaced before Join gets
    // this side. The setter ignores the value it is given and asks currentText instead, so a
    // delayed value still selects the latest text.
    Side<std::string> target({}, [input, currentText](const std::string&) {
        const auto& options = input->options;
        const auto match = std::ranges::find(options, currentText(), &DropdownOption::text);
        input->SetValue(match == options.end() ? 0 : static_cast<int>(match - options.begin()));
    });
    // The filter must come before the map, which dereferences the chosen option.
    target.values = Streams::EveryFrame()
                        .Filter([input](std::int64_t) { return input->Chosen() != nullptr; })
                        .Map([input](std::int64_t) { return input->Chosen()->text; });
    return TiedTo(input, [&] { return GenericBindings::Join(target, source, bindingType, filters); });
}

}  // namespace

Subscription detail::ChosenText::operator()(const Ref<Dropdown>& input, const ReactiveProperty<std::string>& property,
                                            BindingTypes bindingType, const FilterList<std::string>& filters) const {
    return BindChosenText(
        input, property, [property] { return property.Value(); }, bindingType, filters);
}

Subscription detail::ChosenText::operator()(const Ref<Dropdown>& input, Getter<std::string> getter,
                                            Setter<std::string> setter, BindingTypes bindingType,
                                            const FilterList<std::string>& filters) const {
    // The getter serves twice, polled for changes and read again at each lookup. An empty setter
    // is accepted only with OneWay; otherwise Join throws.
    return BindChosenText(input, {getter, setter}, getter, bindingType, filters);
}

// With three options, index 3 is accepted only with orEnd, which is how an added element goes
// last. The iterator is good until the options are next inserted into or erased from.
std::vector<Record>::iterator detail::PlaceOf(Dropdown& dropdown, int index, bool orEnd) {
    if (index >= std::ssize(dropdown.options) + (orEnd ? 1 : 0)) throw ArgumentOutOfRangeError("index");
    return dropdown.options.begin() + index;
}

Subscription BindOptionsTo(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<std::string>& options) {
    return BindOptionsTo(input, options, std::identity());
}

Subscription BindOptionsTo(const Ref<Dropdown>& input, const ReadOnlyReactiveCollection<Record>& options) {
    // Assigning the pointer means that a replaced element swaps the record instead of rewriting
    // it. The check comes first, so a null element never enters the options, where the text lookup
    // would dereference it.
    return detail::MirrorOptions(input, options, [](Record& record, const Record& element) {
        if (!element) throw ArgumentNullError("options");
        record = element;
    });
}

}  // namespace vantry::Fluxtide::Bindings::DropdownExtensions
