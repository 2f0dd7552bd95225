#pragma once

#include "server/player_store.h"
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
};

/// A status code and a JSON object.
struct ApiReply {
    int status = 0;
    std::string body;

    /// The reply `{"error": message}`.
    static ApiReply Error(int status, const std::string& message);
};

/// Checks a request and carries it out. A bad request gets a 4xx reply; only a failing database throws.
ApiReply AnswerRequest(const ApiRequest& request, const ServerConfig& config, PlayerStore& store);

}  // namespace vantry
