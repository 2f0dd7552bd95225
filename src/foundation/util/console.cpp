#include "foundation/util/console.h"

#include "engine/core/errors.h"
#include "engine/render/debug_draw.h"

namespace vantry::Vesk::Common::Console {
namespace {

using vantry::Log::Level;

std::string_view ColorOf(Level level) {
    if (level == Level::Info) return "#64E8FF";
    return level == Level::Warning ? "#FFD364" : "#FF6471";
}

std::string WithCauses(const std::exception& e) {
    const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
    if (!nested || !nested->nested_ptr()) return e.what();
    const std::string lead = std::string(e.what()) + "\ncaused by: ";
    try {
        nested->rethrow_nested();
    } catch (const std::exception& inner) {
        return lead + WithCauses(inner);
    } catch (...) {
        return lead + CurrentExceptionText();
    }
}

}  // namespace

void Write(Level level, std::string_view header, std::string_view text) {
    vantry::Log::Write(level, Format(FORMAT_HEADER, ColorOf(level), header).append(text));
}

void Exception(std::string_view header, const std::exception& e) {
    Write(Level::Error, header, WithCauses(e));
}

void DrawLine(Vec3 start, Vec3 end, Color color, float duration, bool depthTest) {
    DebugDraw::Line(Vec2(start), Vec2(end), color, duration, depthTest);
}

void DrawRay(Vec3 start, Vec3 direction, Color color, float duration, bool depthTest) {
    DrawLine(start, start + direction, color, duration, depthTest);
}

}  // namespace vantry::Vesk::Common::Console
