/*
 * Collects timed line segments in two renderers that are kept across scene loads, and draws each
 * segment as a thin quad. Line picks one of the two by depthTest and appends to it; at the end of
 * each frame the renderer discards the segments whose time is up. Without the debug flag, Line
 * returns before it asks for the renderers.
 */
#include "engine/render/debug_draw.h"

#include <array>
#include <limits>
#include <vector>

#include "engine/core/environment.h"
#include "engine/core/frame.h"
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace vantry::DebugDraw {
namespace {

class Lines final : public Renderer {
public:
    struct Segment {
        Vec2 start;
        Vec2 end;
        Color color;
        double expiry;
    };

    std::vector<Segment> segments;

    void Awake() override {
        Own(OnFrame(Phase::EndOfFrame, [this] {
            // A line given 0 seconds expires at the very time it was added, and goes here rather
            // than before the frame is drawn.
            std::erase_if(segments, [](const Segment& segment) { return segment.expiry <= Time::Now(); });
        }));
    }

    Rect LocalBounds() const override {
        Rect bounds;
        for (const auto& [start, end, color, expiry] : segments)
            bounds = bounds.Joined({start, start}).Joined({end, end});
        return bounds;
    }

    void Draw(DrawList& list) override {
        constexpr float kHalfWidthInPixels = 1;
        for (const auto& [start, end, color, expiry] : segments) {
            // Half the width, across the line, in world units: at 160 pixels per unit it is 1/160,
            // which makes the quad 2 pixels wide.
            const Vec2 side = Rotated(Normalized(end - start), 90) * (kHalfWidthInPixels / list.PixelsPerUnit());
            const auto corner = [tint = color](Vec2 position) {
                return MeshVertex{.position = position, .color = tint};
            };
            list.DrawFan(
                {}, std::array{corner(start - side), corner(end - side), corner(end + side), corner(start + side)});
        }
    }
};

Lines& MakeLines(int sortingOrder) {
    SceneObject& object = SceneObject::Create("debugLines");
    Scenes::KeepAcrossLoads(object);
    return object.AddComponent<Lines>([sortingOrder](Lines& lines) { lines.sortingOrder = sortingOrder; });
}

struct Sheets {
    Ref<Lines> amongTheScene = MakeLines(0);
    Ref<Lines> onTop = MakeLines(std::numeric_limits<int>::max());
};

}  // namespace

void Line(Vec2 start, Vec2 end, Color color, float seconds, bool depthTest) {
    if (!Service<Environment>().debug) return;
    const Sheets& sheets = Service<Sheets>();
    (depthTest ? sheets.amongTheScene : sheets.onTop)->segments.push_back({start, end, color, Time::Now() + seconds});
}

}  // namespace vantry::DebugDraw
