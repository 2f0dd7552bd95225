/*
 * Draws a slanted band as two quads that share a centre line in the full colour and fade to clear
 * at their outer edges. The unscaled clock alone gives the phase, so no state is kept between
 * frames.
 */
#include "engine/widgets/shine_effect.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace vantry {
namespace {

/// How far the streak's top leads its foot, as a fraction of the height.
constexpr float kSlant = 0.5f;

}  // namespace

void ShineEffect::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("width", width);
    fields("duration", duration);
    fields("period", period);
    fields("inset", inset);
}

void ShineEffect::Draw(DrawList& list) {
    const auto progress = static_cast<float>(std::fmod(Time::UnscaledNow(), period)) / duration;
    // Written as a negation so that NaN, which a zero period gives, draws nothing either.
    if (!(progress < 1)) return;

    const Rect rect{LocalBounds().min + inset, LocalBounds().max - inset};
    const float half = width * rect.Size().y / 2;
    const float lead = kSlant * rect.Size().y;
    // At progress 0 the streak's top right corner touches the left side, and at 1 its bottom left
    // corner touches the right side, so it enters and leaves unseen.
    const float foot = std::lerp(rect.min.x - half - lead, rect.max.x + half, progress);
    const Color clear{color.r, color.g, color.b, 0};

    list.PushClip(rect);
    for (const float edge : {foot - half, foot + half}) {
        const MeshVertex corners[] = {{{foot, rect.min.y}, {}, color},
                                      {{foot + lead, rect.max.y}, {}, color},
                                      {{edge + lead, rect.max.y}, {}, clear},
                                      {{edge, rect.min.y}, {}, clear}};
        list.DrawFan({}, corners);
    }
    list.PopClip();
}

}  // namespace vantry
