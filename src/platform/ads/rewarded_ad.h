#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace vantry {

/// How sure the service is of an advert's value.
enum class AdValuePrecision { Unknown, Estimated, Precise };

/// What showing one advert earned.
struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t micros = 0;
    std::string currency;
    AdValuePrecision precision = AdValuePrecision::Unknown;
};

inline constexpr int kMicrosPerUnit = 1'000'000;

/// The rewarded video of one ad unit, which is loaded, shown on the `VideoCard`, and can then be loaded again.
/// Both advertising services are built on it. Its events come on the main thread, and a listener may drop it.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    static constexpr float kLoadSeconds = 0.5f;

    static std::shared_ptr<RewardedAd> Create(std::string unit);

    Event<> loaded;
    Event<> loadFailed;
    Event<> displayFailed;
    Event<const AdValue&> paid;
    /// The video was watched to its end. This comes before `closed`.
    Event<> earned;
    Event<> closed;

    const std::string& Unit() const { return unit_; }

    /// Starts loading, unless a video is loading, loaded or on show. It fails when the device is offline.
    void Load();
    bool IsLoaded() const { return state_ == State::Loaded; }
    /// Shows the loaded video; without one, raises `displayFailed`.
    void Show();

private:
    enum class State { Empty, Loading, Loaded, Showing };

    explicit RewardedAd(std::string unit) : unit_(std::move(unit)) {}

    static Routine FinishLoading(std::weak_ptr<RewardedAd> weak);

    std::string unit_;
    State state_ = State::Empty;
};

}  // namespace vantry
