#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vantry {

namespace Kestrune::Panelkit {
class UniProgressBarText;
}

class Image;

/// The bar that grows with every win. When it is full it offers a skin or, with none left, a gift, and starts again.
class WinProgressHandle final : public Component {
public:
    Ref<Kestrune::Panelkit::UniProgressBarText> progressBar;
    /// The icons of the two prizes, one of which stands at the bar's end.
    Ref<Image> characterEmpty, giftEmpty;
    Sprite characterEmptySprite, characterFullSprite, giftEmptySprite, giftFullSprite;
    /// The bounds of a win's step, as fractions of the bar.
    float valueIncreaseMin = 0, valueIncreaseMax = 0;

    void Describe(Fields& fields) override;

    /// Adds one win's step.
    void UpdateProcess();

    /// A price with thousands separators and at least four digits: "12,000", "0,500".
    static std::string CostText(int price);

private:
    /// Once the bar has been seen to fill, calls `open` and empties the stored progress.
    void OfferSoon(Action open);
};

}  // namespace vantry
