#pragma once

#include "server/player_store.h"
#include "server/request_limits.h"
#include "server/server_config.h"

#include <string>

namespace vantry {

/// One call of the HTTP interface (docs/server.md), stripped of its transport.
struct ApiRequest {
    std::string method;
    std::string path;
    /// The bearer token, or empty.
    std::string token;
    std::string body;
    PlayerStore::Time now;
    /// Who asks, as `RequestLimits` tells clients apart: their network address.
    std::string client{};
};

/// A status code and a JSON object.
struct ApiReply {
    int status = 0;
    std::string body;
    /// For a 429: the seconds after which the same request may succeed.
    int retryAfter = 0;

    /// The reply `{"error": message}`.
    static ApiReply Error(int status, const std::string& message);
};

/// Checks a request and carries it out. A bad request gets a 4xx reply; only a failing database throws. Without
/// `limits`, any client may ask as often as it likes.
ApiReply AnswerRequest(const ApiRequest& request, const ServerConfig& config, PlayerStore& store,
                       RequestLimits* limits = nullptr);

}  // namespace vantry
