#include "foundation/timer/time_watch.h"

#include "engine/streams/sources.h"

namespace vantry::Kestrune::Timer {

TimeWatch::TimeWatch() : TimeWatch(std::make_shared<TimeScheduler>()) {}

TimeWatch::TimeWatch(std::shared_ptr<const IScheduler> scheduler)
    : TimeWatch(Streams::EveryFrame().Map([scheduler](std::int64_t) { return scheduler->Delta(); })) {}

TimeWatch::TimeWatch(Observable<float> oscillatorObservable) : oscillator_(std::move(oscillatorObservable)) {}

void TimeWatch::Start() {
    if (IsPlaying()) Stop();
    summation_.Dispose();  // a paused watch still has one
    isPlaying_.SetValue(true);

    // The handle is kept first, because whoever hears the leading 0 may already stop or destroy the watch.
    const Observer<float> sum([time = time_](float seconds) { time.SetValue(seconds); });
    summation_ = sum.Handle();
    oscillator_.StartWith(0)
        .Filter([isPlaying = isPlaying_](float) { return isPlaying.Value(); })
        .Scan(std::plus<float>())
        .Feed(sum);
}

void TimeWatch::Stop() {
    summation_.Dispose();
    isPlaying_.SetValue(false);
}

}  // namespace vantry::Kestrune::Timer
