/*
 * Turns characters into measurements and outlines in ems, and outlines into white bitmaps.
 * Fontconfig finds the bold font files, HarfBuzz reads advances, contours and pair spacing from
 * them, and cairo fills and strokes the contours. `Glyph::For` makes and caches a glyph, whose
 * kerning and silhouettes are then worked out on demand and kept in it. The loaded faces are one
 * shared list, filled at first use, and a glyph remembers its face as an index into it.
 */
#include "engine/render/font.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/render/cairo_canvas.h"

namespace vantry {
namespace {

/// The game's typeface, then the one that has the characters that it lacks, with the Debian packages that bring them.
struct Typeface {
    const char* family;
    const char* package;
};
// `LoadFaces` keeps this order, so a position here is also the index that `Face` takes, and
// earlier faces are searched first.
constexpr std::array kTypefaces{Typeface{"Quicksand", "fonts-quicksand"}, Typeface{"DejaVu Sans", "fonts-dejavu-core"}};
// `LoadFace` sets this as the font's scale, so HarfBuzz gives lengths in 1/4096 em: 2048 becomes
// 0.5 em.
constexpr float kUnitsPerEm = 4096;
/// Outline widths are rounded to this many ems, so that labels share their silhouettes.
constexpr float kGrowthStep = 0.01f;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

struct FontFile {
    std::string path;
    int index = 0;
};

/// The bold face of that family, by fontconfig's choice. Fontconfig offers its nearest font for any family, so one of
/// another family counts as none.
std::optional<FontFile> FindBoldFace(FcConfig* config, const char* family) {
    const Owned<FcPattern> pattern(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
    // Fontconfig's matching needs both substitutions, the configured rules and then the defaults,
    // to have run on the pattern first.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern> match(FcFontMatch(config, pattern.get(), &result), FcPatternDestroy);
    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        FcStrCmpIgnoreCase(found, reinterpret_cast<const FcChar8*>(family)) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // `file` points into `match`, which is released on return, so the path is copied.
    return FontFile{reinterpret_cast<const char*>(file), index};
}

Owned<hb_font_t> LoadFace(const FontFile& file) {
    const Owned<hb_blob_t> blob(hb_blob_create_from_file_or_fail(file.path.c_str()), hb_blob_destroy);
    if (!blob) throw AssetError(fmt::format("{}: the font cannot be read", file.path));
    const Owned<hb_face_t> face(hb_face_create(blob.get(), file.index), hb_face_destroy);
    // HarfBuzz counts references: the font holds its face and the face its blob, so the local
    // handles can go on return.
    Owned<hb_font_t> font(hb_font_create(face.get()), hb_font_destroy);
    hb_font_set_scale(font.get(), static_cast<int>(kUnitsPerEm), static_cast<int>(kUnitsPerEm));
    return font;
}

std::vector<Owned<hb_font_t>> LoadFaces() {
    const Owned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    std::vector<Owned<hb_font_t>> faces;
    // Gathered over the whole loop, so that one error names every missing package.
    std::vector<std::string> missing;
    for (const auto& [family, package] : kTypefaces) {
        const auto file = config ? FindBoldFace(config.get(), family) : std::nullopt;
        if (file) {
            faces.push_back(LoadFace(*file));
        } else {
            missing.push_back(package);
        }
    }
    if (!missing.empty()) {
        throw AssetError(fmt::format("a font of the game is missing: install the Debian package{} {}",
                                     missing.size() > 1 ? "s" : "", fmt::join(missing, " and ")));
    }
    return faces;
}

const std::vector<Owned<hb_font_t>>& Faces() {
    // If loading throws, the static stays uninitialised and the next call tries again.
    static const std::vector<Owned<hb_font_t>> faces = LoadFaces();
    return faces;
}

hb_font_t* Face(std::size_t index) {
    return Faces()[index].get();
}

void AddStep(void* contour, ContourStep::Kind kind, Vec2 to = {}, Vec2 first = {}, Vec2 second = {}) {
    static_cast<std::vector<ContourStep>*>(contour)->push_back(
        {kind, to / kUnitsPerEm, first / kUnitsPerEm, second / kUnitsPerEm});
}

// Both controls repeat the end point, so that the bounds, which take in all three, are not
// stretched to the origin by unused zeros.
template <ContourStep::Kind kKind>
void OnPoint(hb_draw_funcs_t*, void* contour, hb_draw_state_t*, float x, float y, void*) {
    AddStep(contour, kKind, {x, y}, {x, y}, {x, y});
}

void OnCurve(hb_draw_funcs_t*, void* contour, hb_draw_state_t*, float x1, float y1, float x2, float y2, float x,
             float y, void*) {
    AddStep(contour, ContourStep::Kind::Curve, {x, y}, {x1, y1}, {x2, y2});
}

void OnClose(hb_draw_funcs_t*, void* contour, hb_draw_state_t*, void*) {
    AddStep(contour, ContourStep::Kind::Close);
}

std::vector<ContourStep> ReadContour(hb_font_t* face, hb_codepoint_t glyph) {
    const Owned<hb_draw_funcs_t> reader(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_set_move_to_func(reader.get(), OnPoint<ContourStep::Kind::Move>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(reader.get(), OnPoint<ContourStep::Kind::Line>, nullptr, nullptr);
    // With no quadratic callback set, HarfBuzz passes quadratic curves on as cubics, so `OnCurve`
    // gets both.
    hb_draw_funcs_set_cubic_to_func(reader.get(), OnCurve, nullptr, nullptr);
    hb_draw_funcs_set_close_path_func(reader.get(), OnClose, nullptr, nullptr);
    std::vector<ContourStep> contour;
#if HB_VERSION_ATLEAST(7, 0, 0)
    hb_font_draw_glyph(face, glyph, reader.get(), &contour);
#else
    hb_font_get_glyph_shape(face, glyph, reader.get(), &contour);
#endif
    return contour;
}

/// The advance of a pair of characters shaped together, in ems.
float PairAdvance(hb_font_t* face, char32_t first, char32_t second) {
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    const std::array<std::uint32_t, 2> pair{first, second};
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    // Guessing fills in only what is unset, so the direction stays left to right for any script.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would put one glyph in place of the two, and its advance would not show the
    // pair's kerning.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(face, buffer.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    float advance = 0;
    for (unsigned i = 0; i < count; ++i) advance += static_cast<float>(positions[i].x_advance);
    return advance / kUnitsPerEm;
}

}  // namespace

// Keeps a reference to the contour, which must outlive the picture and stay in place. It must also
// have points, or the bounds stay inside out.
GlyphPicture::GlyphPicture(const std::vector<ContourStep>& contour, float growth) : contour_(contour), growth_(growth) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const ContourStep& step : contour) {
        if (step.kind == ContourStep::Kind::Close) continue;
        // A cubic stays within the hull of its end and control points, so this box holds the whole
        // curve, though it may be larger.
        for (const Vec2 point : {step.to, step.firstControl, step.secondControl}) {
            low = glm::min(low, point);
            high = glm::max(high, point);
        }
    }
    bounds_ = {low - growth, high + growth};
}

Bitmap GlyphPicture::Rasterise(int width, int height) const {
    Bitmap bitmap(width, height);
    const CairoCanvas canvas(bitmap);
    cairo_t* context = canvas.Context();
    // Cairo's y points down, so y is flipped. Points are translated first, then scaled: with y
    // from -0.2 to 0.8 and a height of 100, 0.8 lands on 0 and -0.2 on 100.
    cairo_scale(context, width / Size().x, -height / Size().y);
    cairo_translate(context, -bounds_.min.x, -bounds_.max.y);
    for (const auto& [kind, to, first, second] : contour_) {
        switch (kind) {
            case ContourStep::Kind::Move:
                cairo_move_to(context, to.x, to.y);
                break;
            case ContourStep::Kind::Line:
                cairo_line_to(context, to.x, to.y);
                break;
            case ContourStep::Kind::Curve:
                cairo_curve_to(context, first.x, first.y, second.x, second.y, to.x, to.y);
                break;
            case ContourStep::Kind::Close:
                cairo_close_path(context);
                break;
        }
    }
    cairo_set_source_rgb(context, 1, 1, 1);
    // The path is kept for the stroke below; a plain fill would clear it.
    cairo_fill_preserve(context);
    // Half of a stroke falls inside the outline, so twice the growth reaches just `growth`
    // outwards. Round joins keep sharp corners within that reach, and so within the bounds.
    cairo_set_line_width(context, 2 * growth_);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(context);
    return bitmap;
}

Glyph::Glyph(char32_t character) : character_(character) {
    // A character that no face has keeps glyph zero of the last one, an empty box.
    hb_codepoint_t glyph = 0;
    while (!hb_font_get_nominal_glyph(Face(face_), character, &glyph) && face_ + 1 < Faces().size()) ++face_;
    // Glyph numbers belong to one face, so the advance and contour are read from the face where
    // the search ended.
    advance_ = static_cast<float>(hb_font_get_glyph_h_advance(Face(face_), glyph)) / kUnitsPerEm;
    contour_ = ReadContour(Face(face_), glyph);
}

void LoadFonts() {
    Faces();
}

const Glyph& Glyph::For(char32_t character) {
    // References to the map's elements survive rehashing. A glyph is moved in before it has
    // silhouettes, which refer to its contour and would not survive the move.
    static std::unordered_map<char32_t, Glyph> glyphs;
    const auto found = glyphs.find(character);
    return found != glyphs.end() ? found->second : glyphs.emplace(character, Glyph(character)).first->second;
}

float Glyph::Kerning(const Glyph& next) const {
    if (next.face_ != face_) return 0;
    const auto [entry, added] = kerning_.try_emplace(next.character_);
    // Pair advance less the separate ones: 1.05 - 0.6 - 0.5 gives -0.05, which draws the pair
    // together.
    if (added) entry->second = PairAdvance(Face(face_), character_, next.character_) - advance_ - next.advance_;
    return entry->second;
}

const GlyphPicture* Glyph::Silhouette(float growth) const {
    if (contour_.empty()) return nullptr;
    // The whole number of steps is the key: 0.038 and 0.043 both round to 4 and share the
    // silhouette grown by 0.04.
    const long steps = std::lround(growth / kGrowthStep);
    // Map nodes stay put, so the pointer remains valid as other growths are added.
    return &silhouettes_.try_emplace(steps, contour_, static_cast<float>(steps) * kGrowthStep).first->second;
}

}  // namespace vantry
