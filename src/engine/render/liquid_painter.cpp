#include "engine/render/liquid_painter.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/density_field.h"
#include "engine/render/mesh.h"

namespace vantry {
namespace {

using GridNode = glm::ivec2;

// Lengths are in particle radii.
constexpr float kReach = 3.9f;
constexpr float kCell = 0.66f;
constexpr float kTopRim = 0.7f;
constexpr float kSideRim = 0.22f;
constexpr float kCloudReach = 6.5f;
constexpr float kCloudCell = 1;
constexpr float kBillowSize = 1.9f;
constexpr float kGlowReach = 18;
constexpr float kGlowCell = 3.5f;
constexpr float kBubbleSpacing = 8;
constexpr float kBubbleRise = 1.6f;
constexpr float kSmallestBubble = 0.5f;
constexpr float kLargestBubble = 1.25f;

/// The density at the surface. A lone particle reaches 1 and the inside of a pool about 3.
constexpr float kSurface = 0.72f;
/// A bubble has its full size where the liquid all around it is this much denser than at the surface.
constexpr float kBubbleDensity = 1.3f;
/// The densities at which a cloud and a glow reach about two thirds of their strength.
constexpr float kCloudDensity = 1.4f;
constexpr float kGlowDensity = 14;
/// A cloud fades out where it is thinner than this.
constexpr float kCloudEdge = 0.9f;
/// Inner cells are joined into quads of at most this many, which still follows the shading.
constexpr int kLongestRun = 4;

/// A cell's corners, counter-clockwise.
constexpr std::array<GridNode, 4> kCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Traces the surface of a liquid through its density field, by marching squares.
class SurfaceTracer {
public:
    SurfaceTracer(const DensityField& field, const LiquidStyle& style, float pixel)
        : field_(field), style_(style), pixel_(pixel), depths_(field.Index({0, field.Rows()})) {
        MeasureDepths();
        for (int y = 0; y + 1 < field.Rows(); ++y) {
            for (int x = 0; x + 1 < field.Columns();) x += TraceFrom({x, y});
        }
    }

    const Mesh& Body() const { return body_; }
    const Mesh& Rim() const { return rim_; }

private:
    /// Where the surface crosses a side of a cell.
    struct Crossing {
        MeshVertex vertex;
        Vec2 outward{};
    };

    bool Inside(GridNode node) const { return field_.At(node) >= kSurface; }

    /// Depth seeps down and sideways, so that a ripple or a falling drop casts no streak.
    void MeasureDepths() {
        constexpr int kSpread = 3;
        for (int y = field_.Rows() - 2; y > 0; --y) {
            for (int x = 1; x + 1 < field_.Columns(); ++x) {
                if (!Inside({x, y})) continue;
                float sum = 0;
                float count = 0;
                for (int i = std::max(0, x - kSpread); i <= std::min(field_.Columns() - 1, x + kSpread); ++i) {
                    if (!Inside({i, y})) continue;
                    sum += depths_[field_.Index({i, y + 1})];
                    ++count;
                }
                depths_[field_.Index({x, y})] = sum / count + field_.Cell();
            }
        }
    }

    MeshVertex VertexAt(GridNode node) const {
        return {field_.Position(node), {}, style_.fill.At(depths_[field_.Index(node)] / style_.depth)};
    }

    int CornersInside(GridNode cell) const {
        return Inside(cell) + Inside(cell + kCorners[1]) + Inside(cell + kCorners[2]) + Inside(cell + kCorners[3]);
    }

    /// Traces a cell, or a run of inner ones, and returns how many.
    int TraceFrom(GridNode cell) {
        const int inside = CornersInside(cell);
        if (inside < 4) {
            if (inside > 0) TraceEdgeCell(cell);
            return 1;
        }
        int run = 1;
        while ((cell.x + run) % kLongestRun != 0 && CornersInside(cell + GridNode(run, 0)) == 4) ++run;
        body_.AddFan(std::array{VertexAt(cell), VertexAt(cell + GridNode(run, 0)), VertexAt(cell + GridNode(run, 1)),
                                VertexAt(cell + GridNode(0, 1))});
        return run;
    }

    void TraceEdgeCell(GridNode cell) {
        std::array<MeshVertex, 6> corners;
        std::size_t cornerCount = 0;
        std::array<Crossing, 4> crossings;
        std::size_t crossingCount = 0;
        for (std::size_t i = 0; i < kCorners.size(); ++i) {
            const GridNode from = cell + kCorners[i];
            const GridNode to = cell + kCorners[(i + 1) % kCorners.size()];
            if (Inside(from)) corners[cornerCount++] = VertexAt(from);
            if (Inside(from) == Inside(to)) continue;
            const Crossing crossing = Inside(from) ? Cross(from, to) : Cross(to, from);
            crossings[crossingCount++] = crossing;
            corners[cornerCount++] = crossing.vertex;
        }
        body_.AddFan(std::span(corners).first(cornerCount));
        // The surface runs from each place where the walk left the liquid to the next crossing.
        for (std::size_t i = Inside(cell) ? 0 : 1; i < crossingCount; i += 2) {
            rim_.AddBand(RimRow(crossings[i]), RimRow(crossings[(i + 1) % crossingCount]));
        }
    }

    Crossing Cross(GridNode inner, GridNode outer) const {
        const float t = (field_.At(inner) - kSurface) / (field_.At(inner) - field_.At(outer));
        MeshVertex vertex = VertexAt(inner);
        vertex.position = Lerp(vertex.position, field_.Position(outer), t);
        return {vertex, Normalized(Lerp(field_.Slope(inner), field_.Slope(outer), t))};
    }

    /// The rim is broad and light where the surface faces up. It fades out over a pixel, which smooths the edge.
    std::array<MeshVertex, 4> RimRow(const Crossing& crossing) const {
        const float facing = Clamp01(crossing.outward.y + 0.2f);
        const float width = style_.radius * Lerp(kSideRim, kTopRim, facing);
        const Color color = Lerp(crossing.vertex.color, style_.rim, 0.35f + facing);
        const auto at = [&](float distance, Color tone) {
            return MeshVertex{crossing.vertex.position + crossing.outward * distance, {}, tone};
        };
        const float inner = std::max(0.f, width - pixel_);
        return {at(-inner - pixel_, color.WithAlpha(0)), at(-inner, color), at(0, color),
                at(pixel_, color.WithAlpha(0))};
    }

    const DensityField& field_;
    const LiquidStyle& style_;
    float pixel_;
    std::vector<float> depths_;
    Mesh body_;
    Mesh rim_;
};

/// Rises from 0 towards 1, and is about two thirds at 1.
float Saturate(float amount) {
    return 1 - std::exp(-amount);
}

/// A sine read from a table: close enough for shading, and several times cheaper than the library's.
float TableSine(float angle) {
    constexpr int kSize = 1024;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> values{};
        for (int i = 0; i <= kSize; ++i) values[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSize));
        return values;
    }();
    const float place = angle * (kSize / (2 * std::numbers::pi_v<float>));
    const float whole = std::floor(place);
    const int index = static_cast<int>(whole) & (kSize - 1);
    return Lerp(table[index], table[index + 1], place - whole);
}

/// Slowly rolling billows, from 0 in the creases to 1 on the crests. The waves' phases at the frame's time are worked
/// out once, in double precision, so that the billows keep their pace however long the game runs.
class Billows {
public:
    explicit Billows(double time) {
        constexpr std::array<double, 4> kPaces{0.9, -0.7, 0.5, -1.1};
        for (std::size_t i = 0; i < kPaces.size(); ++i)
            phases_[i] = static_cast<float>(std::fmod(kPaces[i] * time, 2 * std::numbers::pi));
    }

    float At(Vec2 position) const {
        const Vec2 warped =
            position + Vec2(TableSine(position.y * 0.8f + phases_[0]), TableSine(position.x * 0.7f + phases_[1]));
        return 0.5f + (TableSine(warped.x + phases_[2]) + TableSine(warped.y * 1.2f + phases_[3])) / 4;
    }

private:
    std::array<float, 4> phases_{};
};

/// Covers a density field with a haze, leaving its colours to be set.
void BuildHaze(const DensityField& field, Mesh& mesh, std::vector<float>& densities) {
    mesh.vertices.clear();
    mesh.indices.clear();
    densities.clear();
    std::vector<int> vertexOf(field.Index({0, field.Rows()}), -1);
    const auto vertex = [&](GridNode node) {
        int& index = vertexOf[field.Index(node)];
        if (index < 0) {
            index = static_cast<int>(mesh.vertices.size());
            mesh.vertices.push_back({field.Position(node), {}, {}});
            densities.push_back(field.At(node));
        }
        return index;
    };
    for (int y = 0; y + 1 < field.Rows(); ++y) {
        for (int x = 0; x + 1 < field.Columns(); ++x) {
            const GridNode cell(x, y);
            if (std::ranges::all_of(kCorners, [&](GridNode corner) { return field.At(cell + corner) == 0; })) continue;
            // Splitting the cell along its more level diagonal keeps the grid from showing at the haze's edge.
            const auto rise = [&](std::size_t from) {
                return std::abs(field.At(cell + kCorners[from]) - field.At(cell + kCorners[from + 2]));
            };
            const std::size_t first = rise(0) < rise(1) ? 0 : 1;
            for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
                mesh.indices.push_back(vertex(cell + kCorners[(first + corner) % kCorners.size()]));
            }
        }
    }
}

/// Colours each vertex of a haze by `shade`, given its position and density.
template <class Shade>
void ShadeHaze(Mesh& mesh, std::span<const float> densities, Shade shade) {
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        mesh.vertices[i].color = shade(mesh.vertices[i].position, densities[i]);
}

/// Shades a cloud with one sample a node of its density field. The driver blends between the samples of a bitmap far
/// more cheaply than it would draw two triangles a cell.
void ShadeCloud(const DensityField& field, const LiquidStyle& style, double time, Bitmap& samples) {
    const Billows billows(time);
    samples.width = field.Columns();
    samples.height = field.Rows();
    samples.pixels.resize(static_cast<std::size_t>(samples.width) * samples.height);
    for (int y = 0; y < field.Rows(); ++y) {
        for (int x = 0; x < field.Columns(); ++x) {
            const GridNode node(x, y);
            const float density = field.At(node);
            std::uint32_t& sample = samples.At(x, field.Rows() - 1 - y);
            if (density == 0) {
                sample = 0;
                continue;
            }
            const float billow = billows.At(field.Position(node) / (kBillowSize * style.radius));
            const float thickness = Saturate(density * (0.5f + billow) / kCloudDensity);
            const Color color = style.fill.At(thickness * (1.2f - billow));
            sample = PremultipliedPixel(color.WithAlpha(color.a * glm::smoothstep(0.f, kCloudEdge, thickness)));
        }
    }
}

/// Bubbles sit on an endless, jittered lattice that drifts upward, and show only where it lies deep in the liquid.
void PaintBubbles(DrawList& list, const DensityField& field, const LiquidStyle& style, double time) {
    const float spacing = kBubbleSpacing * style.radius;
    const Vec2 drift(0, time * kBubbleRise * style.radius);
    const GridNode low(glm::floor((field.Bounds().min - drift) / spacing));
    const GridNode high(glm::floor((field.Bounds().max - drift) / spacing));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            RandomSource random(static_cast<std::uint64_t>(x) << 32 ^ static_cast<std::uint32_t>(y));
            const Vec2 jitter{random.Range(0.15f, 0.85f), random.Range(0.15f, 0.85f)};
            const Vec2 centre = (Vec2(x, y) + jitter) * spacing + drift;
            const float radius = random.Range(kSmallestBubble, kLargestBubble) * style.radius;
            const float thinnest =
                std::min({field.Sample(centre + Vec2(0, 2 * radius)), field.Sample(centre + Vec2(radius, -radius)),
                          field.Sample(centre - radius)});
            const float grown = Clamp01((thinnest - kSurface) / kBubbleDensity);
            if (grown > 0) list.FillCircle(centre, radius * grown, style.bubbles);
        }
    }
}

}  // namespace

void LiquidPainter::Paint(DrawList& list, std::span<const Vec2> particles, const LiquidStyle& style, double time) {
    // Particles that have fallen out of sight would only stretch the grid.
    const float radius = style.radius;
    shown_.clear();
    for (const Vec2 particle : particles) {
        if (list.Shows(Rect::Around(particle, Vec2(2 * kGlowReach * radius)))) shown_.push_back(particle);
    }
    if (shown_.empty() || radius <= 0 || style.depth <= 0) return;

    const float pixel = 1 / list.PixelsPerUnit();
    if (!isTraced_ || shown_ != traced_ || style != style_ || pixel != pixel_) Trace(style, pixel);

    if (style.glow.a > 0) {
        list.SetBlend(Blend::Additive);
        glow_.mesh.Draw(list);
        list.SetBlend(Blend::Normal);
    }
    if (style.soft) {
        ShadeCloud(*field_, style, time, cloud_);
        list.DrawSamples(this, cloud_, field_->Bounds());
        return;
    }
    body_.Draw(list);
    if (style.bubbles.a > 0) PaintBubbles(list, *field_, style, time);
    rim_.Draw(list);
}

void LiquidPainter::Trace(const LiquidStyle& style, float pixel) {
    traced_ = shown_;
    style_ = style;
    pixel_ = pixel;
    isTraced_ = true;
    const float radius = style.radius;

    if (style.glow.a > 0) {
        BuildHaze(DensityField(shown_, kGlowReach * radius, kGlowCell * radius), glow_.mesh, glow_.densities);
        ShadeHaze(glow_.mesh, glow_.densities, [&](Vec2, float density) {
            return style.glow.WithAlpha(style.glow.a * Saturate(density / kGlowDensity));
        });
    }
    if (style.soft) {
        field_.emplace(shown_, kCloudReach * radius, kCloudCell * radius);
        return;
    }
    field_.emplace(shown_, kReach * radius, kCell * radius);
    const SurfaceTracer surface(*field_, style, pixel);
    body_ = surface.Body();
    rim_ = surface.Rim();
}

}  // namespace vantry
