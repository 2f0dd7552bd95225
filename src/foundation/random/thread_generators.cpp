#include <optional>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "foundation/random/common_random.h"
#include "foundation/random/random_faster.h"

namespace vantry {
namespace {

thread_local std::optional<Kestrune::Utility::RandomFaster> fasterOfThread;
thread_local std::optional<Vesk::Common::Random> commonOfThread;

// This names the main thread's two generators. Those of the workers end with their threads, when the run does.
const ResetEachRun reset{fasterOfThread, commonOfThread};

template <class Generator>
Generator& SeededAtFirstUse(std::optional<Generator>& generator) {
    if (!generator) generator.emplace(static_cast<int>(Random::NextSeed()));
    return *generator;
}

}  // namespace

Kestrune::Utility::RandomFaster& Kestrune::Utility::RandomInstance::This() {
    return SeededAtFirstUse(fasterOfThread);
}

Vesk::Common::Random& Vesk::Common::Rand::ThreadSafe() {
    return SeededAtFirstUse(commonOfThread);
}

}  // namespace vantry
