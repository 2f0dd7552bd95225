/*
 * Measures the processor's cost of turning a still scene into a draw list. It builds a camera, two
 * liquid surfaces, drops and sprites once, then paints the same scene repeatedly into a list whose
 * atlas has no real textures, and reports the mean time per frame.
 */
#include <fmt/format.h>

#include "bench.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/templates.h"
#include "no_textures.h"

namespace vantry::bench {
namespace {

constexpr int kFrames = 500;

void Add(const std::string& yaml) {
    Templates::Build(Node::Parse(yaml, "bench"));
}

/// The cost of a frame's triangles for 300 drops of two liquids and 200 sprites.
void Drawing() {
    const Engine engine;
    Add("Camera: {clearColor: '#000'}");
    Add("LiquidSurface: {kind: 0}");
    Add("LiquidSurface: {kind: 1, glow: '#f806'}");
    for (int i = 0; i < 300; ++i) {
        const Vec2 position = Vec2(i % 15, i / 15) * 0.14f;
        // A grid of 15 columns and 20 rows; integer division gives the first 150 drops kind 0 and
        // the rest kind 1. Drop 200 is in column 5, row 13, with kind 1.
        Add(fmt::format("{{position: [{}, {}], LiquidDrop: {{kind: {}}}}}", position.x, position.y, i / 150));
    }
    for (int i = 0; i < 200; ++i) Add("SpriteRenderer: {sprite: 'fx/particles#star'}");

    NoTextures textures;
    Atlas atlas(textures);
    DrawList list(atlas);
    const auto paint = [&] {
        atlas.BeginFrame(false);
        list.Begin(Screen::Size());
        PaintScene(list);
    };
    // One untimed frame first, so that work done only on the first paint stays out of the mean.
    paint();
    const double total = Milliseconds([&] {
        for (int frame = 0; frame < kFrames; ++frame) paint();
    });
    Report("draw_list_ms", total / kFrames);
}

const Benchmark drawing("drawing", Drawing);

}  // namespace
}  // namespace vantry::bench
