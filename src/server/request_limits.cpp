/*
 * Limits sign-ins and player creation with token buckets, counts failed passphrases per name and
 * per client with name, and caps concurrent hashes. One mutex guards all of it: the public methods
 * and the end of a HashTurn take it, while Draw, FailuresOf and Forget expect it to be held
 * already.
 */
#include "server/request_limits.h"

#include <algorithm>
#include <cmath>

namespace vantry {
namespace {

using std::chrono::seconds;

// Runs from the first failure counted; later ones do not extend it.
constexpr auto kFailureWindow = std::chrono::minutes(15);
constexpr auto kForgetEvery = std::chrono::minutes(1);

std::string PairKey(const std::string& client, const std::string& name) {
    return client + '\n' + name;
}

// Rounds up and never gives 0, which callers read as leave to go ahead: 0.2 seconds becomes 1.
int SecondsUntil(RequestLimits::Time then, RequestLimits::Time now) {
    return std::max(1, static_cast<int>(std::ceil(std::chrono::duration<double>(then - now).count())));
}

}  // namespace

int RequestLimits::Draw(std::map<std::string, Bucket>& buckets, const std::string& client, int perMinute, Time now) {
    const auto [entry, fresh] = buckets.try_emplace(client, Bucket{static_cast<double>(perMinute), now});
    Bucket& bucket = entry->second;
    const double refilled = std::chrono::duration<double>(now - bucket.updated).count() * perMinute / 60.0;
    // If the clock steps back, nothing is refilled and updated stays put, so no stretch of time is
    // credited twice.
    bucket.tokens = std::min<double>(perMinute, bucket.tokens + std::max(0.0, refilled));
    bucket.updated = std::max(bucket.updated, now);
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // With 6 a minute, six calls at once pass and the seventh finds 0 tokens, so it waits 1 * 60 /
    // 6 = 10 seconds. A refused call takes no token.
    return std::max(1, static_cast<int>(std::ceil((1 - bucket.tokens) * 60.0 / perMinute)));
}

int RequestLimits::FailuresOf(std::map<std::string, Failures>& failures, const std::string& key, Time now) {
    const auto found = failures.find(key);
    if (found == failures.end()) return 0;
    if (now - found->second.since >= kFailureWindow) {
        failures.erase(found);
        return 0;
    }
    return found->second.count;
}

int RequestLimits::SignInWait(const std::string& client, const std::string& foldedName, Time now) {
    const std::lock_guard lock(mutex_);
    Forget(now);
    const std::string pair = PairKey(client, foldedName);
    const int failedHere = FailuresOf(failedPairs_, pair, now);
    // With failuresPerName at 5, a client waits after 5 failures of its own, or after just one
    // once the name has 20 from everywhere. This wait draws no token.
    if (failedHere > 0 && (failedHere >= limits_.failuresPerName ||
                           FailuresOf(failedNames_, foldedName, now) >= limits_.failuresPerName * 4)) {
        // This address may try the name again once its own failures are forgotten.
        return SecondsUntil(failedPairs_[pair].since + kFailureWindow, now);
    }
    return Draw(signIns_, client, limits_.signInsPerMinute, now);
}

void RequestLimits::SignInFailed(const std::string& client, const std::string& foldedName, Time now) {
    const std::lock_guard lock(mutex_);
    for (const std::string& key : {PairKey(client, foldedName), foldedName}) {
        // The pair key is longer than the name by at least the line break, so the two never
        // compare equal.
        auto& map = key == foldedName ? failedNames_ : failedPairs_;
        if (FailuresOf(map, key, now) == 0) map[key] = Failures{0, now};
        ++map[key].count;
    }
}

int RequestLimits::CreationWait(const std::string& client, Time now) {
    const std::lock_guard lock(mutex_);
    Forget(now);
    return Draw(creations_, client, limits_.playersPerMinute, now);
}

std::optional<RequestLimits::HashTurn> RequestLimits::TakeHashTurn() {
    const std::lock_guard lock(mutex_);
    if (hashing_ >= limits_.hashesAtOnce) return std::nullopt;
    ++hashing_;
    // Moving the turn into the optional leaves the temporary with a null pointer, so its
    // destructor returns before locking the mutex held here.
    return HashTurn(this);
}

RequestLimits::HashTurn::~HashTurn() {
    if (!limits_) return;
    const std::lock_guard lock(limits_->mutex_);
    --limits_->hashing_;
}

/// Drops what no longer limits anyone, so that the tables hold only the clients of the last few minutes.
void RequestLimits::Forget(Time now) {
    if (now - lastForget_ < kForgetEvery) return;
    lastForget_ = now;
    const auto full = [&](std::map<std::string, Bucket>& buckets, int perMinute) {
        // A bucket that would be full by now acts just like a new one, so dropping it changes no
        // answer.
        std::erase_if(buckets, [&](const auto& entry) {
            return entry.second.tokens +
                       std::chrono::duration<double>(now - entry.second.updated).count() * perMinute / 60.0 >=
                   perMinute;
        });
    };
    full(signIns_, limits_.signInsPerMinute);
    full(creations_, limits_.playersPerMinute);
    for (auto* failures : {&failedPairs_, &failedNames_}) {
        std::erase_if(*failures, [&](const auto& entry) { return now - entry.second.since >= kFailureWindow; });
    }
}

}  // namespace vantry
