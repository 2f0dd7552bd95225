#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace vantry {

class SvgDocument;
struct SvgElement;

/// A sprite's measurements, in document units with y up.
struct SpriteShape {
    Rect bounds{};
    Vec2 pivot{};
    Borders borders;
    /// At this scale a 1080 by 1920 drawing is exactly the view of a level.
    float unitScale = 160;
    PictureEdge edge = PictureEdge::Extend;
};

/// The art behind a Sprite. It is measured at first need, because catalogues name far more art than a run shows.
class SpriteSource : public Picture {
public:
    explicit SpriteSource(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const SpriteShape& Shape() const {
        const std::scoped_lock lock(measuring_);
        if (!shape_) shape_ = std::make_unique<SpriteShape>(Measure());
        return *shape_;
    }

    Vec2 Size() const final { return Shape().bounds.Size(); }
    PictureEdge Edge() const final { return Shape().edge; }

private:
    virtual SpriteShape Measure() const = 0;

    std::string name_;
    mutable std::mutex measuring_;
    mutable std::unique_ptr<SpriteShape> shape_;
};

/// The document must outlive the source.
std::unique_ptr<SpriteSource> MakeSvgSource(std::string name, const SvgDocument& document, const SvgElement& element);
std::unique_ptr<SpriteSource> MakePngSource(std::string name, std::filesystem::path file);
std::unique_ptr<SpriteSource> MakePngSourceFromBytes(std::string bytes);

}  // namespace vantry
