#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vantry {

class Button;
class Image;
class Label;
class VideoFilm;

/// The game's own rewarded video: a full-screen card that counts down and can be closed at any time. It lies above
/// everything, outlasts scene loads, and stops game time while it is up.
class VideoCard final : public Component {
public:
    /// How long the card must be watched.
    static constexpr float kSeconds = 5;

    /// Puts a card up. `onClosed` is told, with game time running again, whether it was watched to its end.
    static void Show(std::function<void(bool watched)> onClosed);

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void Update() override;

    void Refresh();
    void Close();

    Ref<VideoFilm> film_;
    Ref<Image> progress_;
    Ref<Label> countdown_;
    Ref<SceneObject> playing_;
    Ref<SceneObject> finished_;
    Ref<Button> close_;
    Ref<Button> collect_;

    std::function<void(bool)> onClosed_;
    float elapsed_ = 0;
    float timeScaleBefore_ = 1;
};

}  // namespace vantry
