/*
 * Keeps the open popups as a stack and gives each new one a sorting order one step above the
 * window beneath. The ways to show a window end in the same Show, and closing goes through
 * CloseTop. Both ask Top, which first discards windows that were destroyed while open.
 */
#include "ui/popup/uni_popup.h"

#include "engine/core/errors.h"
#include "engine/scene/fields.h"

namespace vantry::Kestrune::Panelkit {
namespace {

constexpr int kOrderStep = 10;

}  // namespace

void UniPopupBase::Describe(Fields& fields) {
    fields("canvas", canvas);
}

void UniPopup::Show(IUniPopupHandler& uniPopupHandler) {
    const IUniPopupHandler* top = Top();
    const int below = top ? top->Canvas().sortingOrder : 0;
    uniPopupHandler.UpdateSortingOrder(below + kOrderStep);
    // The first window gets order 10 and announces 0, the second gets 20 and announces 10. Hide
    // subtracts the step to arrive at the same numbers.
    sortingOrder_.SetValue(below);
    stack_.emplace_back(uniPopupHandler);
    uniPopupHandler.Show();
}

void UniPopup::Show(IUniPopupHandler& uniPopupHandler, int number) {
    CloseTop(number);
    Show(uniPopupHandler);
}

void UniPopup::ShowAndHideAll(IUniPopupHandler& uniPopupHandler) {
    Show(uniPopupHandler, static_cast<int>(stack_.size()));
}

void UniPopup::Hide() {
    if (!Top()) throw InvalidOperationError("there is no popup to hide");
    CloseTop(1);
    const IUniPopupHandler* top = Top();
    sortingOrder_.SetValue(stack_.size() >= 2 ? top->Canvas().sortingOrder - kOrderStep : 0);
}

void UniPopup::HideAll() {
    CloseTop(static_cast<int>(stack_.size()));
    sortingOrder_.SetValue(0);
}

bool UniPopup::HasPoup(const IUniPopupHandler& uniPopupHandler) const {
    return std::ranges::any_of(stack_, [&](const auto& open) { return open.Get() == &uniPopupHandler; });
}

IUniPopupHandler* UniPopup::Top() {
    std::erase(stack_, nullptr);
    return stack_.empty() ? nullptr : stack_.back().Get();
}

void UniPopup::CloseTop(int number) {
    for (int i = 0; i < number; ++i) {
        IUniPopupHandler* top = Top();
        if (!top) return;
        // The window leaves the stack before it closes, so a Close that calls back into the stack
        // finds it gone.
        stack_.pop_back();
        top->Close();
    }
}

}  // namespace vantry::Kestrune::Panelkit
