#pragma once

#include "foundation/singleton/singleton.h"

namespace vantry {

/// Fetches the remote configuration once in a run, writes it into the tunables of `Data` and the bridge's banned
/// names, and starts the advertising back-end that it chooses. A value that is missing or does not parse leaves its
/// tunable as it was.
class MyAnalytic final : public Singleton<MyAnalytic> {
public:
    /// Every tunable has its value for this run, whether or not the fetch succeeded.
    bool IsFetchComplete() const { return fetchComplete_; }

private:
    void Start() override;
    Routine FetchAndApply();

    bool fetchComplete_ = false;
};

}  // namespace vantry
