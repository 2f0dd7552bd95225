/*
 * Prepares a button's motions at start and records the rest scale that they return to.
 */
#include "ui/controls/uni_button.h"

namespace vantry::Kestrune::Panelkit {

void UniButton::Start() {
    PrepareMotions();
    if (IsMotion()) RememberScale();
}

void UniButtonText::Describe(Fields& fields) {
    UniButton::Describe(fields);
    fields("text", text);
}

}  // namespace vantry::Kestrune::Panelkit
