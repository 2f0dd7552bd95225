/*
 * Keeps the throw out of the Ref template, with a message for each cause.
 */
#include "engine/core/ref.h"

#include "engine/core/errors.h"

namespace vantry::detail {

void ThrowDeadReference(bool wasSet) {
    throw DeadReferenceError(wasSet ? "use of a destroyed object" : "use of an empty reference");
}

}  // namespace vantry::detail
