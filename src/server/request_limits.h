#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "server/server_config.h"

namespace vantry {

/// How often one client may make the server do costly work. Safe to call from any thread.
///
/// A client is its network address (an IPv6 client its /64). Each kind of attempt draws on a bucket per address that
/// refills evenly over a minute. A passphrase that fails counts against the name from that address; once one address
/// has failed too often for a name, or the name has failed too often from everywhere, only addresses that have
/// already failed for it wait, so no client can lock another out of its account.
class RequestLimits {
public:
    using Time = std::chrono::system_clock::time_point;

    explicit RequestLimits(const ServerConfig::Limits& limits) : limits_(limits) {}

    /// The seconds to wait before a passphrase sign-in may be tried, or 0 when it may go ahead (and is counted).
    int SignInWait(const std::string& client, const std::string& foldedName, Time now);
    void SignInFailed(const std::string& client, const std::string& foldedName, Time now);

    /// The seconds to wait before this client may create another player, or 0 when it may (and is counted).
    int CreationWait(const std::string& client, Time now);

    /// A turn at hashing a passphrase, held while the hash is made.
    class HashTurn {
    public:
        explicit HashTurn(RequestLimits* limits) : limits_(limits) {}
        HashTurn(HashTurn&& other) noexcept : limits_(std::exchange(other.limits_, nullptr)) {}
        HashTurn& operator=(HashTurn&&) = delete;
        ~HashTurn();

    private:
        RequestLimits* limits_;
    };

    /// A turn at hashing; nothing when too many hashes are being made. Never waits, since the caller holds a thread
    /// that serves other connections too.
    std::optional<HashTurn> TakeHashTurn();

private:
    struct Bucket {
        double tokens = 0;
        Time updated{};
    };
    struct Failures {
        int count = 0;
        Time since{};
    };

    /// Takes a token from the client's bucket; the seconds until one is there when it is empty.
    int Draw(std::map<std::string, Bucket>& buckets, const std::string& client, int perMinute, Time now);
    int FailuresOf(std::map<std::string, Failures>& failures, const std::string& key, Time now);
    void Forget(Time now);

    ServerConfig::Limits limits_;
    std::mutex mutex_;
    int hashing_ = 0;
    std::map<std::string, Bucket> signIns_;
    std::map<std::string, Bucket> creations_;
    std::map<std::string, Failures> failedPairs_;
    std::map<std::string, Failures> failedNames_;
    Time lastForget_{};
};

}  // namespace vantry
