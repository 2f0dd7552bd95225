#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

/// What every program's command line checks alike, so that each refuses a bad value with one line that names it.
/// Header only: the server's program, which links none of the game, uses it too.
namespace vantry::CommandLine {

/// Refuses an empty value, which would otherwise quietly stand for a default folder or file.
inline CLI::Validator NotEmpty() {
    return CLI::Validator([](const std::string& text) { return text.empty() ? "must not be empty" : ""; }, "",
                          "NotEmpty");
}

/// Reads the whole of `text` as a number from `min` to `max`, or throws a `CLI::ValidationError` for `option`.
/// Unlike a C conversion, it refuses a number past its type's range, a sign on an unsigned one and trailing text.
template <class T>
T ParseNumber(const std::string& option, const std::string& text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < min || value > max) {
        throw CLI::ValidationError(option, fmt::format("'{}' is not a whole number from {} to {}", text, min, max));
    }
    return value;
}

/// Adds an option that takes a whole number from `min` to `max` (by default, any of its type).
template <class T, class Target>
CLI::Option* AddNumber(CLI::App& line, const std::string& name, Target& target, const std::string& help,
                       T min = std::numeric_limits<T>::min(), T max = std::numeric_limits<T>::max()) {
    const auto store = [&target, name, min, max](const std::string& text) {
        target = ParseNumber<T>(name, text, min, max);
    };
    return line.add_option_function<std::string>(name, store, help)->type_name("N");
}

/// Parses the line. An option that the program does not know is named first, ahead of one that is missing, so that a
/// mistyped name is reported as itself.
inline void Parse(CLI::App& line, int argc, char** argv) {
    std::vector<CLI::Option*> required;
    for (CLI::Option* option : line.get_options()) {
        if (!option->get_required()) continue;
        required.push_back(option);
        option->required(false);
    }
    line.parse(argc, argv);
    for (CLI::Option* option : required) {
        if (option->count() == 0) throw CLI::RequiredError(option->get_name());
    }
}

}  // namespace vantry::CommandLine
