/*
 * Draws poses of one skeleton as a captioned grid and saves it as a picture. The options are first
 * turned into a list of cells, each with a skin, an animation and a time. The sheet poses every
 * cell once to measure the area they share, which fixes the scale and the cell height, and poses
 * them again to draw. It must therefore be filled before its size is asked for or it is drawn. An
 * offscreen display of just that size takes the picture.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"

namespace vantry {
namespace {

constexpr int kColumns = 10;
constexpr float kCellWidth = 200;
constexpr float kCaptionHeight = 24;
constexpr float kCaptionSize = 16;
constexpr Color kBackdrop{0.36f, 0.31f, 0.54f};
constexpr Color kCaptionBand{0, 0, 0, 0.25f};
constexpr Color kGround{1, 1, 1, 0.3f};

struct Options {
    std::string skeleton;
    std::string output;
    std::vector<std::string> animations;
    std::string skin;
    bool everySkin = false;
    // With the default, each animation fills exactly one row.
    int frames = kColumns;
};

/// One picture of the sheet.
struct Cell {
    std::string caption;
    std::string skin;
    std::string animation;
    float time = 0;
};

// Showing every skin gives one cell for each skin at time 0 and ignores the chosen skin and the
// frame count. Otherwise each animation gets `frames` cells, and an empty list of animations
// stands for all of them.
std::vector<Cell> ChooseCells(const Options& options) {
    const SkeletonData& data = SkeletonAsset(options.skeleton).Load();
    std::vector<Cell> cells;
    std::vector<std::string> animations = options.animations;
    if (options.everySkin) {
        for (const Skin& skin : data.skins) {
            cells.push_back({skin.name, skin.name, animations.empty() ? "" : animations.front()});
        }
        return cells;
    }
    if (animations.empty()) {
        for (const Animation& animation : data.animations) animations.push_back(animation.name);
    }
    for (const std::string& name : animations) {
        const Animation* animation = data.FindAnimation(name);
        for (int frame = 0; frame < options.frames; ++frame) {
            // The first picture shows the start and the last one the very end: 10 frames of a 1.8
            // second animation are 0.2 seconds apart, from 0 to 1.8. This needs at least two
            // frames, which the command line ensures. A name that is not found gets time 0
            // throughout.
            const float time = animation ? animation->duration * frame / (options.frames - 1) : 0;
            // The first cell of an animation bears its name, the others their time in seconds.
            cells.push_back({frame == 0 ? name : fmt::format("{:.2f}", time), options.skin, name, time});
        }
    }
    return cells;
}

/// Paints the cells in rows, in pixels from the sheet's top left, all at the scale at which the largest fits.
class Sheet final : public Renderer {
public:
    void Fill(const Options& options) {
        asset_ = options.skeleton;
        cells_ = ChooseCells(options);
        // Measured at scale 1 over all the cells, so that one scale and one root position suit
        // every pose.
        for (const Cell& cell : cells_) extent_ = extent_.Joined(Posed(cell)->PoseBounds(1));
        if (extent_.Width() <= 0) throw InvalidArgumentError("there is nothing to show");
        // A picture gets at most 200 pixels of width and 400 of height. An extent of 100 by 300
        // gives 200 / 150, so it is drawn about 133 wide and 400 high.
        scale_ = kCellWidth / std::max(extent_.Width(), extent_.Height() / 2);
    }

    Vec2 Size() const {
        // A last row that is not full still counts: 12 cells take 2 rows. The width is ten columns
        // even for fewer cells.
        const float rows = std::ceil(static_cast<float>(cells_.size()) / kColumns);
        return CellSize() * Vec2(kColumns, rows);
    }

    void Draw(DrawList& list) override {
        const Affine base = list.Transform();
        for (int i = 0; i < std::ssize(cells_); ++i) {
            // The lower left corner of the cell, with y pointing up and the sheet lying below
            // zero. Cell 12 is in column 2 of the second row, so its corner is two widths right
            // and two heights down.
            const Vec2 corner = CellSize() * Vec2(i % kColumns, -(i / kColumns) - 1);
            // Puts the lower left of the shared extent on the corner. The root is thus at the same
            // place in every cell, and the poses can be compared against the ground line.
            const Vec2 root = corner - extent_.min * scale_;
            // The previous cell left the transform at its own root, while the bands and the
            // caption are placed from the sheet's corner.
            list.SetTransform(base);
            list.FillRect({{corner.x, root.y - 1}, {corner.x + kCellWidth, root.y}}, kGround);
            const Vec2 caption = corner + Vec2(0, CellSize().y - kCaptionHeight);
            list.FillRect({caption, corner + CellSize()}, kCaptionBand);
            TextLayout(cells_[i].caption, {.size = kCaptionSize}, {kCellWidth, kCaptionHeight}).Draw(list, caption, {});
            list.SetTransform(base * Affine::From(root));
            Posed(cells_[i])->DrawPose(list, scale_, Color::White());
        }
    }

private:
    // The height is rounded up to whole pixels, so rows start on pixel borders.
    Vec2 CellSize() const { return {kCellWidth, std::ceil(extent_.Height() * scale_) + kCaptionHeight}; }

    std::unique_ptr<Skeleton> Posed(const Cell& cell) const {
        auto skeleton = std::make_unique<Skeleton>();
        skeleton->SetAsset(asset_);
        if (!cell.skin.empty()) skeleton->SetSkin(cell.skin);
        if (!cell.animation.empty()) skeleton->SetAnimation(0, cell.animation, false);
        skeleton->Advance(cell.time);
        return skeleton;
    }

    std::string asset_;
    std::vector<Cell> cells_;
    Rect extent_;
    float scale_ = 1;
};

void DrawSheet(const Options& options) {
    Engine engine;
    Sheet& sheet = SceneObject::Create("sheet").AddComponent<Sheet>();
    // Comes before the display is made, because the display takes its size from the filled sheet.
    sheet.Fill(options);

    Display display({.size = sheet.Size(), .offscreen = true});
    Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
    camera.clearColor = kBackdrop;
    camera.orthographicSize *= camera.View().x.x;  // One pixel to a unit.
    // The sheet runs right and down from the origin, so its middle has a negative y.
    camera.Object().SetPosition(sheet.Size() * Vec2(0.5f, -0.5f));
    display.SaveScreenshot(options.output);
}

}  // namespace
}  // namespace vantry

int main(int argc, char** argv) {
    vantry::Options options;
    CLI::App app("Draws a sheet of a skeleton's animations or skins.", "vantry-poses");
    app.set_version_flag("--version", "vantry-poses " VANTRY_VERSION);
    app.add_option("skeleton", options.skeleton, "A file of assets/skeletons, such as hero")->required();
    app.add_option("output", options.output, "The PNG file to write")->required();
    app.add_option("animations", options.animations, "The animations to show; all by default");
    app.add_option("--skin", options.skin, "The skin to wear");
    app.add_flag("--skins", options.everySkin, "Show every skin, at the start of the first animation given");
    app.add_option("--frames", options.frames, "Pictures of each animation")->check(CLI::Range(2, 100));
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("vantry-poses: {}\n", error.what()); });
    CLI11_PARSE(app, argc, argv);

    try {
        vantry::DrawSheet(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantry-poses: {}\n", error.what());
        return 1;
    }
    // An exception counted by the engine fails the run too, even when the drawing returned
    // normally.
    return vantry::EscapedExceptionCount() == 0 ? 0 : 1;
}
