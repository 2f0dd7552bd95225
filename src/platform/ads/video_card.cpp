/*
 * Runs a rewarded video as a timed card: Awake freezes the game, Update advances the countdown,
 * and Close restores the time scale and reports the outcome. Both buttons lead to Close, so the
 * elapsed time decides whether the reward is due, not the button pressed.
 */
#include "platform/ads/video_card.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "platform/ads/video_film.h"

namespace vantry {

void VideoCard::Show(std::function<void(bool)> onClosed) {
    Instantiate("prefabs/ads/VideoCard").Require<VideoCard>().onClosed_ = std::move(onClosed);
}

void VideoCard::Describe(Fields& fields) {
    fields("film", film_);
    fields("progress", progress_);
    fields("countdown", countdown_);
    fields("playing", playing_);
    fields("finished", finished_);
    fields("close", close_);
    fields("collect", collect_);
}

void VideoCard::Awake() {
    Scenes::KeepAcrossLoads(Object());
    // The scale found is kept instead of assuming 1, so a game that was already paused stays
    // paused afterwards.
    timeScaleBefore_ = Time::Scale();
    Time::SetScale(0);
    close_->onClick.Add(*this, [this] { Close(); });
    collect_->onClick.Add(*this, [this] { Close(); });
    Refresh();
}

void VideoCard::Update() {
    // Scaled time stands still while the card is up, so the countdown needs unscaled time.
    elapsed_ += Time::UnscaledDelta();
    Refresh();
}

void VideoCard::Refresh() {
    film_->Seek(elapsed_);
    progress_->fillAmount = Clamp01(elapsed_ / kSeconds);
    // Rounds up, so the last second still reads 1: at 4.2 seconds, ceil(0.8) = 1.
    countdown_->text = "REWARD IN " + std::to_string(static_cast<int>(std::ceil(kSeconds - elapsed_)));
    playing_->SetActive(elapsed_ < kSeconds);
    finished_->SetActive(elapsed_ >= kSeconds);
}

void VideoCard::Close() {
    Time::SetScale(timeScaleBefore_);
    Object().DestroyNow();
    onClosed_(elapsed_ >= kSeconds);
}

}  // namespace vantry
