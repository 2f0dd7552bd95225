/*
 * Supplies the default `IdClock` by reading the engine's UTC time.
 */
#include "foundation/ids/id_generator.h"

#include "engine/core/time.h"

namespace vantry::Vesk::Common::GUID {

std::chrono::system_clock::time_point GameClock() {
    return Time::UtcNow();
}

}  // namespace vantry::Vesk::Common::GUID
