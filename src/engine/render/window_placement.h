#pragma once

#include <filesystem>
#include <optional>
#include <span>

#include <glm/vec2.hpp>

namespace vantry {

/// A rectangle of the desktop, in pixels, y down.
struct DesktopRect {
    glm::ivec2 position{};
    glm::ivec2 size{};

    bool operator==(const DesktopRect&) const = default;
};

/// How far a window's frame reaches past its inside on each side.
struct WindowFrame {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// The share of a desktop's usable height that a window fitted to it takes, so that it looks like a window and a frame
/// not yet known still fits.
inline constexpr float kDesktopShare = 0.9f;

/// The inside of the largest window whose width over height is `aspect`, that takes at most `kDesktopShare` of `usable`
/// with its frame, centred there.
DesktopRect FitWindow(const DesktopRect& usable, const WindowFrame& frame, float aspect);

/// Where a window of inside `wanted` goes on a desktop of these usable areas: as it is if it lies, frame and all, on
/// one of them; else moved onto the first area it overlaps (or the first of all) if it fits there; else null.
std::optional<DesktopRect> PlaceOnDesktop(const DesktopRect& wanted, const WindowFrame& frame,
                                          std::span<const DesktopRect> usable);

/// The placement written by `WritePlacement`, or null if the file is missing or holds something else.
std::optional<DesktopRect> ReadPlacement(const std::filesystem::path& file);
/// Replaces the file whole, or throws an error that names it and the reason.
void WritePlacement(const std::filesystem::path& file, const DesktopRect& placement);

}  // namespace vantry
