/*
 * Builds JSON POST requests for the game's server and reduces an answer to a status and a message.
 */
#include "platform/backend/server_call.h"

#include <nlohmann/json.hpp>

#include "engine/core/environment.h"
#include "engine/core/service.h"

namespace vantry {
namespace {

constexpr int kUnauthorized = 401;

}  // namespace

bool ServiceError::IsRefusal() const {
    return status == kUnauthorized;
}

ServiceError ServiceError::From(const WebResponse& response) {
    // Exceptions are off, so a body that is not JSON parses to a discarded value. Looking up a key
    // in that gives the end, and the response's own error text is used.
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    const auto message = body.find("error");
    return {response.status,
            message != body.end() && message->is_string() ? message->get<std::string>() : response.error};
}

ServiceError ServiceError::Malformed() {
    return {0, "The server's answer is malformed"};
}

WebRequest ServerCall(const std::string& path, const nlohmann::json& body, const std::string& token) {
    // Invalid UTF-8, which a player's text may hold, is replaced instead of making dump throw.
    const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    WebRequest request = WebRequest::Post(Service<Environment>().serverUrl + path, text, "application/json");
    if (!token.empty()) request.headers["Authorization"] = "Bearer " + token;
    return request;
}

}  // namespace vantry
