/*
 * Declares a sheet that both buttons close, though only OK records the rating.
 */
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "platform/sheet.h"

namespace vantry {

/// Asks for a rating in stars.
class ReviewSheet final : public Sheet {
public:
    // In rising order: the star at index 0 gives a rating of 1.
    std::vector<Ref<Button>> stars;
    Sprite litStar;
    Sprite unlitStar;

    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void OnOk() override;
    void OnCancel() override { Dismiss({}); }
    void Choose(int rating);

    int rating_ = 0;
};

}  // namespace vantry
