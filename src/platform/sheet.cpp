/*
 * Wires a sheet's two buttons to handlers that derived classes supply, and takes the sheet down on
 * dismissal.
 */
#include "platform/sheet.h"

#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"

namespace vantry {

void Sheet::Describe(Fields& fields) {
    fields("btnSheetOk", btnSheetOk);
    fields("btnSheetCancel", btnSheetCancel);
}

void Sheet::Awake() {
    Scenes::KeepAcrossLoads(Object());
    btnSheetOk->onClick.Add(*this, [this] { OnOk(); });
    btnSheetCancel->onClick.Add(*this, [this] { OnCancel(); });
}

void Sheet::Dismiss(const Action& then) {
    Object().Destroy();
    // Hides the sheet before `then` runs, without waiting for its destruction.
    Object().SetActive(false);
    if (then) then();
}

}  // namespace vantry
