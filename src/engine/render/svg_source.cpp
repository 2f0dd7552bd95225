/*
 * Measures and rasterises one element of an SVG document with librsvg. Measure takes the bounds
 * from attributes or, failing that, from the ink that librsvg reports, and Rasterise uses those
 * bounds as its view box. Both reach librsvg through Load, which wraps the element's excerpt in a
 * new root. SVG has y pointing down and sprites have it pointing up, so y is negated wherever a
 * coordinate passes between them.
 */
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/render/cairo_canvas.h"
#include "engine/render/sprite_source.h"
#include "engine/render/svg_document.h"

namespace vantry {
namespace {

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

std::vector<float> ParseNumbers(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    // The classic locale reads "0.5" the same way whatever the program's locale is.
    stream.imbue(std::locale::classic());
    std::vector<float> numbers;
    for (float number = 0; stream >> number;) numbers.push_back(number);
    return numbers;
}

// Splits the list at its brackets: "translate(10,20) rotate(45)" gives a name and its arguments
// twice. A step is put in front of the earlier ones, so the last one listed acts on a point first,
// as SVG demands.
void ApplyTransformList(cairo_matrix_t& matrix, const std::string& list) {
    std::istringstream stream(list);
    std::string name;
    std::string arguments;
    while (std::getline(stream, name, '(') && std::getline(stream, arguments, ')')) {
        std::vector<float> n = ParseNumbers(arguments);
        // Noted before the padding with zeros, since scale(2) means 2 on both axes, while a
        // missing translation or centre is rightly 0.
        const bool single = n.size() == 1;
        n.resize(6);
        // Names after the first still have the separator in front, as in " rotate", so the end is
        // compared.
        if (name.ends_with("translate")) {
            cairo_matrix_translate(&matrix, n[0], n[1]);
        } else if (name.ends_with("scale")) {
            cairo_matrix_scale(&matrix, n[0], single ? n[0] : n[1]);
        } else if (name.ends_with("rotate")) {
            // Moves the centre to the origin, turns, and moves back; cairo applies the last call
            // first.
            cairo_matrix_translate(&matrix, n[1], n[2]);
            cairo_matrix_rotate(&matrix, Radians(n[0]));
            cairo_matrix_translate(&matrix, -n[1], -n[2]);
        } else if (name.ends_with("matrix")) {
            const cairo_matrix_t step{n[0], n[1], n[2], n[3], n[4], n[5]};
            cairo_matrix_multiply(&matrix, &step, &matrix);
        }
    }
}

cairo_matrix_t DocumentMatrix(const SvgElement& element) {
    // Ancestors come first, so the element's own transform acts on a point before theirs. With
    // translate(10,0) on the parent and scale(2) on the element, x = 3 becomes 6 and then 16.
    cairo_matrix_t matrix = element.parent ? DocumentMatrix(*element.parent) : cairo_matrix_t{1, 0, 0, 1, 0, 0};
    if (const std::string* list = element.Attribute("transform")) ApplyTransformList(matrix, *list);
    return matrix;
}

// Keeps references to the document and element and no librsvg handle: one is loaded for a
// measurement or a drawing and released after it.
class SvgSource final : public SpriteSource {
public:
    SvgSource(std::string name, const SvgDocument& document, const SvgElement& element)
        : SpriteSource(std::move(name)), document_(document), element_(element) {}

    Bitmap Rasterise(int width, int height) const override {
        const Rect& box = Shape().bounds;
        // Turns the bounds back to y down: y from -50 to -10 becomes a view box that starts at 10
        // and is 40 high. Without aspect preservation, the art fills the bitmap even if its
        // proportions differ.
        const Handle handle = Load(fmt::format(R"(viewBox="{} {} {} {}" preserveAspectRatio="none")", box.min.x,
                                               -box.max.y, Size().x, Size().y));
        Bitmap bitmap(width, height);
        const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
        GError* error = nullptr;
        rsvg_handle_render_document(handle.get(), CairoCanvas(bitmap).Context(), &viewport, &error);
        Check(error);
        return bitmap;
    }

private:
    SpriteShape Measure() const override {
        SpriteShape shape;
        // The whole drawing is framed by its view box, a single element by `data-box`.
        const bool whole = &element_ == &document_.Root();
        if (const auto box = Numbers(element_, whole ? "viewBox" : "data-box", {4}); !box.empty()) {
            const Vec2 from = ToDocument(box[0], box[1]);
            const Vec2 to = ToDocument(box[0] + box[2], box[1] + box[3]);
            // Negating y swaps top and bottom, and a mirroring transform can swap sides, so the
            // corners are sorted again. A box of 0 0 100 50 without transforms spans (0, -50) to
            // (100, 0).
            shape.bounds = {glm::min(from, to), glm::max(from, to)};
        } else {
            shape.bounds = MeasureInk();
            shape.edge = PictureEdge::Clear;
        }
        const Vec2 size = shape.bounds.Size();
        // Written as a negation so that NaN fails too.
        if (!(size.x > 0 && size.y > 0)) document_.Fail(element_, fmt::format("'{}' draws nothing", Name()));

        const auto pivot = Numbers(element_, "data-pivot", {2});
        shape.pivot = pivot.empty() ? shape.bounds.Center() : ToDocument(pivot[0], pivot[1]);
        if (const auto slice = Numbers(element_, "data-border", {1, 2, 4}); !slice.empty()) {
            // Repeats a short list in the order left, top, right, bottom: "8 4" gives 8 at the
            // left and right and 4 at the top and bottom.
            const auto side = [&](std::size_t index) { return slice[index % slice.size()]; };
            shape.borders = {side(0), side(1), side(2), side(3)};
        }
        // Its presence alone counts, whatever the value, and it overrides the edge chosen above.
        if (element_.Attribute("data-tile")) shape.edge = PictureEdge::Repeat;
        // The nearest owner wins, so a sheet's root can set the unit for all its art and one
        // element can differ. If none has it, the default stays.
        for (const SvgElement* owner = &element_; owner; owner = owner->parent) {
            const auto unit = Numbers(*owner, "data-unit", {1});
            if (unit.empty()) continue;
            if (unit[0] <= 0) document_.Fail(*owner, "data-unit must be above zero");
            shape.unitScale = unit[0];
            break;
        }
        return shape;
    }

    Rect MeasureInk() const {
        // Without a view box, pixels are document units; a tiny viewport keeps the scratch surfaces tiny.
        const RsvgRectangle viewport{0, 0, 1, 1};
        RsvgRectangle ink{};
        GError* error = nullptr;
        // The id must match the group that Load writes. Ink at y = 10 with height 40 becomes -50
        // to -10.
        rsvg_handle_get_geometry_for_layer(Load("").get(), "#vantry-excerpt", &viewport, &ink, nullptr, &error);
        Check(error);
        return {Vec2(ink.x, -ink.y - ink.height), Vec2(ink.x + ink.width, -ink.y)};
    }

    Handle Load(std::string_view rootAttributes) const {
        const std::string markup =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" {}>)"
                        R"(<g id="vantry-excerpt">{}</g></svg>)",
                        rootAttributes, document_.Excerpt(element_));
        GError* error = nullptr;
        Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error),
                      g_object_unref);
        // On failure the handle is null, so this must come before anyone uses it.
        Check(error);
        return handle;
    }

    void Check(GError* error) const {
        if (!error) return;
        // Fail throws, so the message is copied and the error freed beforehand.
        const std::string problem = error->message;
        g_error_free(error);
        document_.Fail(element_, problem);
    }

    /// The numbers of an attribute, which must be one of `counts` many; none if it is absent.
    std::vector<float> Numbers(const SvgElement& owner, std::string_view attribute,
                               std::initializer_list<std::size_t> counts) const {
        const std::string* text = owner.Attribute(attribute);
        if (!text) return {};
        std::vector<float> numbers = ParseNumbers(*text);
        // An attribute that is present but holds no numbers fails here as well, so an empty result
        // means that it is absent.
        if (std::ranges::find(counts, numbers.size()) == counts.end()) {
            document_.Fail(owner, fmt::format("{} needs {} numbers", attribute, fmt::join(counts, " or ")));
        }
        return numbers;
    }

    Vec2 ToDocument(double x, double y) const {
        // Includes the element's own transform, so its attributes are read in the same coordinates
        // as the shapes inside it.
        const cairo_matrix_t matrix = DocumentMatrix(element_);
        cairo_matrix_transform_point(&matrix, &x, &y);
        return Vec2(x, -y);
    }

    const SvgDocument& document_;
    const SvgElement& element_;
};

}  // namespace

std::unique_ptr<SpriteSource> MakeSvgSource(std::string name, const SvgDocument& document, const SvgElement& element) {
    return std::make_unique<SvgSource>(std::move(name), document, element);
}

}  // namespace vantry
