#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/web/web_request.h"

namespace vantry {

/// A web server on loopback that answers as the test says. The request's `url` is its path.
class FakeWebServer {
public:
    /// Runs on the server's threads.
    using Answer = std::function<WebResponse(const WebRequest&)>;

    explicit FakeWebServer(Answer answer);
    ~FakeWebServer();

    const std::string& Url() const { return url_; }

private:
    struct Running;
    std::unique_ptr<Running> running_;
    std::string url_;
};

/// A loopback port that takes connections and never answers.
class SilentWebServer {
public:
    SilentWebServer();
    SilentWebServer(const SilentWebServer&) = delete;
    ~SilentWebServer();

    const std::string& Url() const { return url_; }

private:
    int socket_;
    std::string url_;
};

/// A loopback address where nothing listens.
std::string RefusingUrl();

}  // namespace vantry
