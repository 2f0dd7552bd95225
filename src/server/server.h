#pragma once

#include "server/server_config.h"

#include <memory>
#include <string>

namespace vantry {

/// The online services over HTTP. It serves on threads of its own from construction until destruction. A client
/// that sends slowly or not at all holds no thread, and a request that takes longer than a few seconds to arrive is
/// cut off, so the destructor returns within seconds whatever the clients do.
class Server {
public:
    /// `database` is a file or a `postgresql://` address. Port 0 takes any free port. Throws `std::runtime_error`
    /// when the database or the address cannot be used.
    Server(const std::string& database, ServerConfig config, const std::string& host = "127.0.0.1", int port = 0);
    ~Server();

    /// The address being served, such as "http://127.0.0.1:8080".
    const std::string& Url() const { return url_; }
    /// Whether a request has begun and not yet been answered.
    bool Answering() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
    std::string url_;
};

}  // namespace vantry
