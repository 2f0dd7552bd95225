#pragma once

#include <concepts>
#include <string>

#include "engine/core/time.h"
#include "foundation/bindings/time_span.h"

/// Converters join two sides of different types. Texts are the same in every locale, and one that cannot be read gives
/// the zero of its type.
namespace vantry::Fluxtide::Converters {

template <class T1, class T2>
class IConverter {
public:
    virtual ~IConverter() = default;

    /// For the forward direction.
    virtual T1 From(const T2& value) const = 0;

    /// For the write-back direction.
    virtual T2 From(const T1& value) const = 0;
};

/// A converter that serves whichever side each type is on.
template <class T1, class T2>
class EitherWayConverter : public IConverter<T1, T2>, public IConverter<T2, T1> {};

class DoubleToFloatConverter final : public EitherWayConverter<double, float> {
public:
    double From(const float& value) const override { return value; }
    float From(const double& value) const override { return static_cast<float>(value); }
};

template <class T>
concept TextNumber = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, double>;

/// Writes the shortest text that reads back as the same number. Reading allows a sign and surrounding white space.
template <class Number>
class TextToNumberConverter final : public EitherWayConverter<std::string, Number> {
public:
    std::string From(const Number& value) const override;
    Number From(const std::string& text) const override;
};

using TextToIntConverter = TextToNumberConverter<int>;
using TextToFloatConverter = TextToNumberConverter<float>;
using TextToDoubleConverter = TextToNumberConverter<double>;

/// Writes by a pattern, and reads "2022-03-14 09:30:00" or a start of it whatever the pattern.
class TextToDateConverter final : public EitherWayConverter<std::string, DateTime> {
public:
    /// What a text that is no date gives.
    static constexpr DateTime kEarliest = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

    /// In the pattern, a run of y, M, d, H, h, m, s, f or t stands for that part of the date, to the width of the run:
    /// "dd MMM yyyy, h:mm tt". Quoted text stands for itself. An empty pattern writes the form that is read.
    explicit TextToDateConverter(std::string dateFormat) : dateFormat_(std::move(dateFormat)) {}

    std::string From(const DateTime& value) const override;
    DateTime From(const std::string& text) const override;

private:
    std::string dateFormat_;
};

/// "[-][days.]hh:mm:ss[.fffffff]"
class TextToTimeSpanConverter final : public EitherWayConverter<std::string, TimeSpan> {
public:
    std::string From(const TimeSpan& value) const override;
    TimeSpan From(const std::string& text) const override;
};

}  // namespace vantry::Fluxtide::Converters
