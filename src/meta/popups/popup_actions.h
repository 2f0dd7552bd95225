#pragma once

#include <functional>

#include "engine/core/subscription.h"

namespace vantry {

/// Opens the coin shop. The first callback runs when the coins change and the third when the shop closes.
using ToShopAction = std::function<void(Action, Action, Action)>;

/// Opens the daily calendar. The callback runs when the coins change.
using DailyRewardAction = std::function<void(Action)>;

/// Calls a callback that its giver was free to leave out.
template <class Callback, class... Args>
void CallIfSet(const Callback& callback, Args&&... args) {
    // A copy, because the call may show the popup again and so replace the stored callback.
    if (callback) Callback{callback}(std::forward<Args>(args)...);
}

}  // namespace vantry
