/*
 * Checks that with ENABLE_LOG undefined before the include, VANTRY_CONSOLE neither logs nor runs
 * the ++evaluations among its arguments.
 */
#undef ENABLE_LOG
#include "foundation/util/console.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

TEST(ConsoleSwitchedOff, DoesNotEvaluateItsArguments) {
    const LogCapture log;
    int evaluations = 0;
    VANTRY_CONSOLE(Error("Net", "{0}", ++evaluations));
    EXPECT_EQ(evaluations, 0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace vantry
