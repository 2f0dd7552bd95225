#pragma once

#include <vector>

#include "engine/streams/operators.h"
#include "engine/streams/reactive_property.h"
#include "foundation/bindings/time_span.h"

namespace vantry::Fluxtide {

namespace Filters {

/// Reshapes the values that flow through a binding.
template <class T>
class IFilter {
public:
    virtual ~IFilter() = default;

    /// For the values that go from the source to the target.
    virtual Observable<T> InputFilter(const Observable<T>& inputStream) const = 0;

    /// For the values that are written back.
    virtual Observable<T> OutputFilter(const Observable<T>& outputStream) const = 0;
};

template <class T>
using FilterList = std::vector<std::shared_ptr<const IFilter<T>>>;

inline Observable<std::int64_t> Ticks(TimeSpan period) {
    return Streams::Every(std::chrono::duration<float>(period).count());
}

/// Passes the latest value of each period, in both directions.
template <class T>
class SampleFilter final : public IFilter<T> {
public:
    explicit SampleFilter(TimeSpan sampleRate) : SampleRate(sampleRate) {}

    Observable<T> InputFilter(const Observable<T>& inputStream) const override {
        return Streams::Sample(inputStream, Ticks(SampleRate));
    }
    Observable<T> OutputFilter(const Observable<T>& outputStream) const override { return InputFilter(outputStream); }

    /// Read when the filter is applied.
    TimeSpan SampleRate;
};

/// A sample filter whose period can change while it runs; each change starts a new period at once.
template <class T>
class DynamicSampleFilter final : public IFilter<T> {
public:
    explicit DynamicSampleFilter(TimeSpan sampleRate) : SampleRate(sampleRate) {}

    Observable<T> InputFilter(const Observable<T>& inputStream) const override {
        return Streams::Sample(inputStream, ticks_);
    }
    Observable<T> OutputFilter(const Observable<T>& outputStream) const override { return InputFilter(outputStream); }

    /// Fixes the period as it stands.
    void Dispose() const { SampleRate.Dispose(); }

    /// The sampling follows the property made by the constructor, not one assigned later.
    ReactiveProperty<TimeSpan> SampleRate;

private:
    Observable<std::int64_t> ticks_ = Streams::SwitchMap(Observable<TimeSpan>(SampleRate), &Ticks);
};

}  // namespace Filters

namespace Extensions {

/// Passes the stream through one side of each filter, in list order.
template <class T>
Observable<T> ApplyFilters(Observable<T> observable, const Filters::FilterList<T>& filters,
                           Observable<T> (Filters::IFilter<T>::*side)(const Observable<T>&) const) {
    for (const auto& filter : filters) {
        if (!filter) throw ArgumentNullError("filters");
        observable = std::invoke(side, *filter, observable);
    }
    return observable;
}

template <class T>
Observable<T> ApplyInputFilters(const Observable<T>& observable, const Filters::FilterList<T>& filters) {
    return ApplyFilters(observable, filters, &Filters::IFilter<T>::InputFilter);
}

template <class T>
Observable<T> ApplyOutputFilters(const Observable<T>& observable, const Filters::FilterList<T>& filters) {
    return ApplyFilters(observable, filters, &Filters::IFilter<T>::OutputFilter);
}

}  // namespace Extensions
}  // namespace vantry::Fluxtide
