#pragma once

#include <vector>

#include "engine/streams/subject.h"

namespace vantry::Fluxtide {

/// A stream that remembers what its source sent.
template <class T>
class ICachedObservable {
public:
    /// The latest value remembered, or the type's default.
    virtual T Value() const = 0;
    virtual Subscription Subscribe(const Observer<T>& observer) const = 0;

protected:
    ~ICachedObservable() = default;
};

/// How much of its source a `CachedObservable` remembers.
enum class CacheDepth { Latest, All };

/// Connects to its source at the first subscription, for good, and replays what it remembers to each newcomer.
/// What the source sends while it is being connected is not remembered. Of the subscribers present when the source
/// ends, only the first hears a completion and none an error; newcomers hear either. Copies share one cache.
template <class T, CacheDepth Depth>
class CachedObservable : public Observable<T>, public ICachedObservable<T> {
public:
    explicit CachedObservable(Observable<T> source) : CachedObservable(source, {}, std::make_shared<Cache>()) {}

    T Value() const override { return cache_->values.empty() ? T() : T(cache_->values.back()); }

    using Observable<T>::Subscribe;
    Subscription Subscribe(const Observer<T>& observer) const override { return this->Feed(observer); }

private:
    struct Cache {
        std::vector<T> values;
        std::exception_ptr error;
        bool completed = false;
        bool connected = false;
    };

    CachedObservable(Observable<T> source, Subject<T> published, std::shared_ptr<Cache> cache)
        : Observable<T>([source, published, cache](const Observer<T>& out) {
              if (!std::exchange(cache->connected, true)) {
                  source.Subscribe(published);
                  Remember(published, cache, out);
              }
              out.Own(published.Subscribe([out](const T& value) { out.OnNext(value); }, [](std::exception_ptr) {}));
              for (const T& value : std::vector<T>(cache->values)) out.OnNext(value);
              if (cache->error) out.OnError(cache->error);
              if (cache->completed) out.OnCompleted();
          }),
          cache_(cache) {}

    static void Remember(const Observable<T>& published, std::shared_ptr<Cache> cache, const Observer<T>& first) {
        published.Subscribe(
            [cache](const T& value) {
                if (Depth == CacheDepth::Latest) cache->values.clear();
                cache->values.push_back(value);
            },
            [cache](std::exception_ptr error) { cache->error = error; },
            [cache, first] {
                cache->completed = true;
                first.OnCompleted();
            });
    }

    std::shared_ptr<Cache> cache_;
};

template <class T>
using CacheObservable = CachedObservable<T, CacheDepth::Latest>;

template <class T>
using CacheAllObservable = CachedObservable<T, CacheDepth::All>;

}  // namespace vantry::Fluxtide
