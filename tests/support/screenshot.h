#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace vantry {

/// Paints the running engine's scene as it stands, at the screen's size.
Bitmap CaptureScene();

/// Writes the same as a PNG file, to look at.
void SaveScreenshot(const std::filesystem::path& file);

/// The colour at a screen position (from the bottom left).
Color PixelAt(const Bitmap& bitmap, Vec2 position);

/// Whether two colours differ by no more than rounding and filtering explain.
bool LooksLike(Color a, Color b);

}  // namespace vantry
