#pragma once

#include "engine/streams/observable.h"
#include "foundation/reactive/test_observer.h"

namespace vantry {

/// Subscribes for the rest of the run and gives the record of what arrives.
template <class T>
Fluxtide::TestObserver<T> Record(const Observable<T>& stream) {
    const Fluxtide::TestObserver<T> record;
    stream.Subscribe(record);
    return record;
}

}  // namespace vantry
