#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/picture.h"

namespace vantry {

/// One step of a glyph's contour, in ems with y up.
struct ContourStep {
    enum class Kind { Move, Line, Curve, Close };

    Kind kind = Kind::Close;
    Vec2 to{};
    Vec2 firstControl{};
    Vec2 secondControl{};
};

/// A glyph's white silhouette, grown on all sides by a stroke.
class GlyphPicture final : public Picture {
public:
    GlyphPicture(const std::vector<ContourStep>& contour, float growth);

    /// The rectangle covered, in ems from the pen.
    const Rect& Bounds() const { return bounds_; }

    Vec2 Size() const override { return bounds_.Size(); }
    PictureEdge Edge() const override { return PictureEdge::Clear; }
    Bitmap Rasterise(int width, int height) const override;

private:
    const std::vector<ContourStep>& contour_;
    float growth_;
    Rect bounds_;
};

/// Finds the typefaces through fontconfig, once in a process: Quicksand Bold, and DejaVu Sans Bold for the characters
/// that it lacks. If one is missing it throws an error that names the package to install. Programs call it at start,
/// so that a missing font stops them there with one line.
void LoadFonts();

/// A character of the game's typeface, measured in ems. Glyphs last for the whole process; main thread only.
class Glyph {
public:
    /// The glyph from Quicksand Bold, or else from DejaVu Sans Bold. Throws as `LoadFonts` does.
    static const Glyph& For(char32_t character);

    float Advance() const { return advance_; }
    /// What to add to the advance when `next` follows.
    float Kerning(const Glyph& next) const;
    /// The silhouette grown by `growth` ems, or null for a blank.
    const GlyphPicture* Silhouette(float growth) const;

private:
    explicit Glyph(char32_t character);

    char32_t character_;
    std::size_t face_ = 0;
    float advance_ = 0;
    std::vector<ContourStep> contour_;
    mutable std::map<char32_t, float> kerning_;
    mutable std::map<long, GlyphPicture> silhouettes_;
};

}  // namespace vantry
