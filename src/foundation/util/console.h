#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

/// Makes a console call only in code compiled with ENABLE_LOG. Elsewhere the call is checked by the compiler, but
/// neither it nor its arguments are evaluated: `VANTRY_CONSOLE(Warning("Net", "{0} retries", Count()));`
#ifdef ENABLE_LOG
#define VANTRY_CONSOLE(...) ::vantry::Vesk::Common::Console::__VA_ARGS__
#else
#define VANTRY_CONSOLE(...) static_cast<decltype(::vantry::Vesk::Common::Console::__VA_ARGS__)>(0)
#endif

/// The debug log, with a coloured header before each message. Call it through `VANTRY_CONSOLE`. Any thread may log;
/// only the main thread may draw.
namespace vantry::Vesk::Common::Console {

#pragma push_macro("ENABLE_LOG")
#undef ENABLE_LOG
/// The name of the build switch that keeps console calls.
inline constexpr std::string_view ENABLE_LOG = "ENABLE_LOG";
#pragma pop_macro("ENABLE_LOG")

/// What stands before each message: argument 0 is the colour of the brackets, argument 1 the header.
inline constexpr std::string_view FORMAT_HEADER = "<color={0}>[</color> {1} <color={0}>]</color> ";

/// Writes one line. The header and the text are taken literally.
void Write(vantry::Log::Level level, std::string_view header, std::string_view text);

/// A lone value as it stands, or a pattern filled with the arguments that follow it.
template <class First, class... Args>
std::string MessageText(const First& first, const Args&... args) {
    if constexpr (sizeof...(Args) > 0) {
        return Format(first, args...);
    } else if constexpr (std::is_null_pointer_v<First>) {
        return {};
    } else if constexpr (std::is_pointer_v<First>) {
        return first ? Format("{0}", first) : std::string();
    } else {
        return Format("{0}", first);
    }
}

/// Each takes either one value of any printable type, or a pattern and its arguments.
void Log(std::string_view header, const auto&... message) {
    Write(vantry::Log::Level::Info, header, MessageText(message...));
}
void Warning(std::string_view header, const auto&... message) {
    Write(vantry::Log::Level::Warning, header, MessageText(message...));
}
void Error(std::string_view header, const auto&... message) {
    Write(vantry::Log::Level::Error, header, MessageText(message...));
}

/// Logs the exception's message as an error, followed by those of the exceptions nested in it.
void Exception(std::string_view header, const std::exception& e);

/// Shows a debug line for `duration` seconds, or for one frame; with `depthTest`, nearer things hide it.
void DrawLine(Vec3 start, Vec3 end, Color color = Color::White(), float duration = 0, bool depthTest = true);

/// `DrawLine` from `start` to `start + direction`.
void DrawRay(Vec3 start, Vec3 direction, Color color = Color::White(), float duration = 0, bool depthTest = true);

}  // namespace vantry::Vesk::Common::Console
