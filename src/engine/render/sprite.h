#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace vantry {

class Node;
class Picture;
struct SpriteShape;
class SpriteSource;

/// The widths of a sprite's nine-slice margins, in document units.
struct Borders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool Any() const { return left > 0 || top > 0 || right > 0 || bottom > 0; }
};

/// A cheap value naming a piece of art; docs/art.md says how art is authored.
///
/// "ui/icons#coin" is the element with the id "coin" in assets/art/ui/icons.svg and "ui/logo" is the whole of
/// assets/art/ui/logo.svg. A name ending in ".png" is a bitmap, by absolute path or relative to assets/art.
/// Nothing is rasterised until a sprite is drawn. The empty sprite has no size and is false.
class Sprite {
public:
    Sprite() = default;
    /// Throws if there is no such art. An empty name gives the empty sprite.
    explicit Sprite(std::string_view name);

    /// A sprite of a PNG image held in memory, kept like all art for the whole process. Throws if it is not one.
    static Sprite FromPng(std::string bytes);

    /// Whether there is art of that name.
    static bool Exists(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The size in document units, which are also the units of the interface.
    Vec2 Size() const;
    /// The rectangle covered in world units, with the pivot at the origin.
    Rect Bounds() const;
    /// Where the art lies in its document: document units with y negated, so that y points up as everywhere else.
    Rect DocumentBounds() const;
    /// The pivot, in the coordinates of DocumentBounds.
    Vec2 DocumentPivot() const;
    Borders SliceBorders() const;
    /// How many document units make one world unit.
    float UnitScale() const;

    /// What the atlas rasterises. The sprite must not be empty.
    const Picture& Art() const;

private:
    const SpriteShape& Shape() const;

    const SpriteSource* source_ = nullptr;
};

void ReadField(const Node& node, Sprite& sprite);

}  // namespace vantry
