/*
 * Computes the whole picture from the time given to Seek, so frames may be skipped without
 * upsetting the motion. The first Seek builds the coins and works out when each one drops; after
 * that, posing is plain interpolation. The beats set the order: the hand reaches in, the pin
 * slides out and fades, the coins fall, and the slogan pops up.
 */
#include "platform/ads/video_film.h"

#include <cmath>

#include "engine/scene/instantiate.h"
#include "engine/widgets/canvas_group.h"

namespace vantry {
namespace {

/// A stretch of the film, in seconds.
struct Beat {
    float start;
    // At divides by this, so it must be greater than zero.
    float length;

    /// From 0 before it to 1 after it.
    float At(float seconds) const { return Clamp01((seconds - start) / length); }
};

constexpr Beat kReach{0.2f, 0.8f};
constexpr Beat kPull{1.2f, 1.1f};
constexpr Beat kPinFade{2.2f, 0.3f};
constexpr Beat kCheer{2.9f, 0.45f};
constexpr float kFallSeconds = 0.42f;
constexpr float kBounceSeconds = 0.26f;
constexpr float kRowDelay = 0.09f;

// Places, in canvas units about the middle of the tower.
constexpr Vec2 kHandStart{170, -420};
constexpr float kPullDistance = 520;
// Coins must start to the right of this, because HeapCoins takes the square root of their distance
// from it; the leftmost starts at -144.
constexpr float kPinTipX = -250;
constexpr int kBottomRowCoins = 5;
constexpr int kRows = 4;
constexpr float kUpperHeapY = 110;
constexpr Vec2 kUpperHeapSpacing{72, 60};
constexpr float kLowerHeapY = -178;
constexpr Vec2 kLowerHeapSpacing{54, 38};
constexpr float kBounceHeight = 26;

constexpr float kRayDegreesPerSecond = -14;
constexpr float kGlowPulse = 0.08f;
constexpr float kGlowPulsesPerSecond = 0.7f;

// Starts fast and slows to a stop: 0.5 gives 0.75.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

/// Grows from nothing to a little over full size, and settles.
float Pop(float t) {
    constexpr float kOvershoot = 0.3f;
    // The sine is zero at both ends, so the scale starts at 0 and settles at 1; halfway it is 0.75
    // + 0.3 = 1.05.
    return EaseOut(t) + kOvershoot * std::sin(kPi * t);
}

}  // namespace

void VideoFilm::Describe(Fields& fields) {
    fields("rays", rays_);
    fields("pin", pin_);
    fields("hand", hand_);
    fields("coin", coin_);
    fields("glow", glow_);
    fields("slogan", slogan_);
}

void VideoFilm::Seek(float seconds) {
    if (coins_.empty()) HeapCoins();
    PosePin(seconds);
    for (const Coin& coin : coins_) PoseCoin(coin, seconds);

    const float cheer = Pop(kCheer.At(seconds));
    const float pulse = 1 + kGlowPulse * std::sin(2 * kPi * kGlowPulsesPerSecond * seconds);
    slogan_->SetLocalScale(Vec2(cheer));
    // The pulse multiplies the pop, so the glow has no size until the cheer begins at 2.9 seconds.
    glow_->SetLocalScale(Vec2(cheer * pulse));
    rays_->SetLocalRotation(kRayDegreesPerSecond * seconds);
}

void VideoFilm::HeapCoins() {
    for (int row = 0; row < kRows; ++row) {
        // The rows hold 5, 4, 3 and 2 coins, each centred: four coins take columns -1.5 to 1.5.
        const int count = kBottomRowCoins - row;
        for (int column = 0; column < count; ++column) {
            const Vec2 cell(static_cast<float>(column) - static_cast<float>(count - 1) / 2, static_cast<float>(row));
            const Vec2 from = Vec2(0, kUpperHeapY) + cell * kUpperHeapSpacing;
            // The pin gathers speed evenly, and a coin drops once the tip has passed under it.
            const float tipPasses = kPull.start + kPull.length * std::sqrt((from.x - kPinTipX) / kPullDistance);
            // For the middle coin of the bottom row, sqrt(250 / 520) is about 0.69, so the tip
            // passes at 1.2 + 1.1 * 0.69 = 1.96 seconds and the coin drops 0.09 later. Each higher
            // row waits another 0.09.
            coins_.push_back({.object = Instantiate(*coin_, {.parent = coin_->Parent(), .active = true}),
                              .from = from,
                              .to = Vec2(0, kLowerHeapY) + cell * kLowerHeapSpacing,
                              .dropsAt = tipPasses + kRowDelay * (cell.y + 1)});
        }
    }
}

void VideoFilm::PosePin(float seconds) {
    const float pull = kPull.At(seconds);
    // HeapCoins solves this square for the time, so a change to the curve must be made there too.
    pin_->SetLocalPosition({kPullDistance * pull * pull, 0});
    pin_->Require<CanvasGroup>().alpha = 1 - kPinFade.At(seconds);

    const float reach = EaseOut(kReach.At(seconds));
    hand_->SetLocalPosition(kHandStart * (1 - reach));
    hand_->Require<CanvasGroup>().alpha = reach;
}

void VideoFilm::PoseCoin(const Coin& coin, float seconds) {
    const float fall = Beat{coin.dropsAt, kFallSeconds}.At(seconds);
    const float bounce = Beat{coin.dropsAt + kFallSeconds, kBounceSeconds}.At(seconds);
    // Squaring the fall makes the coin speed up downwards while it drifts sideways evenly. The
    // bounce starts as the fall ends, and its sine is zero at both ends, so the height does not
    // jump.
    const float height = Lerp(coin.from.y, coin.to.y, fall * fall) + kBounceHeight * std::sin(kPi * bounce);
    coin.object->SetLocalPosition({Lerp(coin.from.x, coin.to.x, fall), height});
    // The starting x doubles as the turn, so coins left and right of the middle turn opposite ways
    // and one at 0 does not turn.
    coin.object->SetLocalRotation(coin.from.x * fall);
}

}  // namespace vantry
