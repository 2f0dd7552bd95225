/*
 * Runs an image's fill from 0 to 1 at a steady rate, then copies the final amount to the child's
 * image, if any. Initialize must come before Play, which uses the image found there.
 */
#include "meta/effects/image_display.h"

#include "tween/tweens.h"

namespace vantry {

void ImageDisplay::Initialize() {
    image_ = Object().Require<Image>();
    image_->fillAmount = 0;
    if (Object().ChildCount() == 0) return;
    imageChild_ = Object().Child(0).Require<Image>();
    imageChild_->fillAmount = 0;
}

void ImageDisplay::Play() {
    filling_.Stop();
    filling_ = Tweens::Value(*this, 0, 1, duration, [this](float amount) { image_->fillAmount = amount; });
    filling_.Eased(Ease::Linear).Then([this] {
        if (imageChild_) imageChild_->fillAmount = image_->fillAmount;
    });
}

}  // namespace vantry
