#pragma once

#include "meta/popups/choice_popup.h"

namespace vantry {

/// Tells the player, once, that hard mode is open.
class PopupHardModeNoti final : public ChoicePopup {};

}  // namespace vantry
