#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/web/web_request.h"

namespace vantry {

/// Why a call to the online services failed.
struct ServiceError {
    /// The HTTP status; 0 when the server was not reached or its answer made no sense.
    int status = 0;
    std::string message;

    /// The server does not accept the credentials or the token.
    bool IsRefusal() const;

    static ServiceError From(const WebResponse& response);
    static ServiceError Malformed();
};

/// A request to the run's server (docs/server.md) with a JSON body and, unless it is empty, an access token.
WebRequest ServerCall(const std::string& path, const nlohmann::json& body, const std::string& token = "");

}  // namespace vantry
