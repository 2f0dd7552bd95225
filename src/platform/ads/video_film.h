#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vantry {

/// What plays on the video card: a hand pulls a pin and gold drops into a chest. Every pose follows from the time
/// alone, so it needs neither physics nor game time.
class VideoFilm final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Poses the film as it is that long after its start.
    void Seek(float seconds);

private:
    /// A coin's way from the heap on the pin to the heap in the chest.
    struct Coin {
        Ref<SceneObject> object;
        Vec2 from;
        Vec2 to;
        float dropsAt;
    };

    void HeapCoins();
    void PosePin(float seconds);
    static void PoseCoin(const Coin& coin, float seconds);

    Ref<SceneObject> rays_;
    Ref<SceneObject> pin_;
    Ref<SceneObject> hand_;
    Ref<SceneObject> coin_;
    Ref<SceneObject> glow_;
    Ref<SceneObject> slogan_;
    std::vector<Coin> coins_;
};

}  // namespace vantry
