/*
 * Splits a stored display name at the separator; text without one gets the default country.
 */
#include "services/backend/display_name.h"

#include "engine/core/text.h"

namespace vantry {

DisplayName DisplayName::Parse(const std::string& text) {
    const auto pieces = Split(text, kSeparator);
    return {pieces[0], pieces.size() > 1 ? pieces[1] : "US"};
}

}  // namespace vantry
