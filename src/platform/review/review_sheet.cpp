/*
 * Turns clicks on a row of stars into a rating and, on confirmation, appends it with the game's
 * version to a journal.
 */
#include "platform/review/review_sheet.h"

#include <fmt/core.h>

#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "platform/journal.h"

namespace vantry {

void ReviewSheet::Describe(Fields& fields) {
    Sheet::Describe(fields);
    fields("stars", stars);
    fields("litStar", litStar);
    fields("unlitStar", unlitStar);
}

void ReviewSheet::Awake() {
    Sheet::Awake();
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->onClick.Add(*this, [this, i] { Choose(i + 1); });
    // Puts the stars out and disables the OK button, so it cannot confirm before a star is chosen.
    Choose(0);
}

void ReviewSheet::Choose(int rating) {
    rating_ = rating;
    btnSheetOk->interactable = rating > 0;
    // A rating of 3 lights indexes 0 to 2 and puts out the rest.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->TargetImage().sprite = i < rating ? litStar : unlitStar;
}

void ReviewSheet::OnOk() {
    const auto& environment = Service<Environment>();
    Journal(environment.dataDir, "reviews.log")
        .Append(fmt::format("version {}: {} stars", environment.version, rating_));
    Dismiss({});
}

}  // namespace vantry
