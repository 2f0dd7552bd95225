/*
 * Works out where a window goes on the desktop and keeps that placement in a small text file.
 * Rectangles passed in and out describe the inside of a window, while fitting and overlap are
 * judged on the outside, so the frame is added before each test and its left and top are added
 * back to the result. Reading answers anything unusable with null, whereas writing throws.
 */
#include "engine/render/window_placement.h"

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace vantry {
namespace {

/// The outside of a window, frame included.
DesktopRect Outside(const DesktopRect& inside, const WindowFrame& frame) {
    return {inside.position - glm::ivec2(frame.left, frame.top),
            inside.size + glm::ivec2(frame.left + frame.right, frame.top + frame.bottom)};
}

bool Within(const DesktopRect& inner, const DesktopRect& outer) {
    return glm::all(glm::greaterThanEqual(inner.position, outer.position)) &&
           glm::all(glm::lessThanEqual(inner.position + inner.size, outer.position + outer.size));
}

bool Overlap(const DesktopRect& a, const DesktopRect& b) {
    // The comparison is strict, so areas that merely share an edge do not overlap.
    return glm::all(glm::lessThan(a.position, b.position + b.size)) &&
           glm::all(glm::lessThan(b.position, a.position + a.size));
}

/// The placement file's first line: it names what the numbers are, so that an older or foreign file is refused.
constexpr std::string_view kHeading = "x y width height";

}  // namespace

DesktopRect FitWindow(const DesktopRect& usable, const WindowFrame& frame, float aspect) {
    const glm::vec2 room =
        glm::vec2(usable.size) * kDesktopShare - glm::vec2(frame.left + frame.right, frame.top + frame.bottom);
    // With 1920 by 1080 usable, a top frame of 30 and an aspect of 16:9, the room is 1728 by 942,
    // so the height limits it and the inside becomes 1675 by 942. The lower bound of 1 covers a
    // frame that leaves no room.
    const float height = std::max(1.0f, std::min(room.y, room.x / aspect));
    const glm::ivec2 size(std::max(1L, std::lround(height * aspect)), std::lround(height));
    const glm::ivec2 outside = size + glm::ivec2(frame.left + frame.right, frame.top + frame.bottom);
    return {usable.position + (usable.size - outside) / 2 + glm::ivec2(frame.left, frame.top), size};
}

std::optional<DesktopRect> PlaceOnDesktop(const DesktopRect& wanted, const WindowFrame& frame,
                                          std::span<const DesktopRect> usable) {
    if (usable.empty()) return std::nullopt;
    const DesktopRect outside = Outside(wanted, frame);
    if (std::ranges::any_of(usable, [&](const DesktopRect& area) { return Within(outside, area); })) return wanted;

    const auto overlapped =
        std::ranges::find_if(usable, [&](const DesktopRect& area) { return Overlap(outside, area); });
    const DesktopRect& area = overlapped != usable.end() ? *overlapped : usable.front();
    // Checked before the clamp, whose upper bound would otherwise fall below its lower one.
    if (glm::any(glm::greaterThan(outside.size, area.size))) return std::nullopt;
    // On an area from 0 to 1920, a window 400 wide at x 1800 moves to 1520.
    const glm::ivec2 corner = glm::clamp(outside.position, area.position, area.position + area.size - outside.size);
    return DesktopRect{corner + glm::ivec2(frame.left, frame.top), wanted.size};
}

std::optional<DesktopRect> ReadPlacement(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string heading;
    DesktopRect placement;
    // The heading must match exactly before any number is read, and a width or height below 1 is
    // refused like a missing file.
    if (!std::getline(in, heading) || heading != kHeading ||
        !(in >> placement.position.x >> placement.position.y >> placement.size.x >> placement.size.y) ||
        glm::any(glm::lessThan(placement.size, glm::ivec2(1)))) {
        return std::nullopt;
    }
    return placement;
}

void WritePlacement(const std::filesystem::path& file, const DesktopRect& placement) {
    // Written beside it and renamed over it, so that a full disk leaves the last one whole.
    std::filesystem::path draft = file;
    draft += ".new";
    // Cleared so that a code left by some earlier call is not reported as the reason.
    errno = 0;
    std::ofstream out(draft, std::ios::trunc);
    out << kHeading << '\n'
        << placement.position.x << ' ' << placement.position.y << ' ' << placement.size.x << ' ' << placement.size.y
        << '\n';
    // Closing flushes the buffer, so a failed write shows in the stream before the rename can
    // replace the old file.
    out.close();
    if (!out) {
        // Copied first, since removing the draft may change errno.
        const int error = errno;
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error(
            fmt::format("cannot write {}: {}", file.string(), error ? std::strerror(error) : "the write failed"));
    }
    std::error_code renamed;
    std::filesystem::rename(draft, file, renamed);
    if (renamed) throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), renamed.message()));
}

}  // namespace vantry
