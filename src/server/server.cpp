#include "server/server.h"

#include "server/server_api.h"

#include <fmt/format.h>
#include <httplib.h>

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

namespace vantry {
namespace {

constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr std::size_t kWorkerThreads = 8;
constexpr int kClientTimeoutSeconds = 3;

enum Status { WrongMethod = 405, LengthRequired = 411, TooLarge = 413, UnsupportedEncoding = 415, ServerError = 500 };

/// Why the address cannot be served, found by trying it again as the server does: the address is unknown, in use, or
/// not this machine's.
std::string ListenFailure(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); failure != 0) {
        return gai_strerror(failure);
    }
    std::string reason = "the address cannot be used";
    const int socket = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    const int on = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket, found->ai_addr, found->ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        reason = std::strerror(errno);
    }
    if (socket >= 0) close(socket);
    freeaddrinfo(found);
    return reason;
}

void Send(const ApiReply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

std::string BearerToken(const httplib::Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    return header.starts_with(kScheme) ? header.substr(kScheme.size()) : "";
}

/// The library bounds only a plain body of declared length, so every other kind is refused before it is read.
std::optional<ApiReply> RefuseUnboundedBody(const httplib::Request& request) {
    if (request.method == "GET") return std::nullopt;
    if (request.method != "POST") return ApiReply::Error(WrongMethod, "only GET and POST are served");
    if (request.has_header("Transfer-Encoding") || !request.has_header("Content-Length")) {
        return ApiReply::Error(LengthRequired, "the body needs a Content-Length");
    }
    if (request.has_header("Content-Encoding")) {
        return ApiReply::Error(UnsupportedEncoding, "the body must not be compressed");
    }
    return std::nullopt;
}

}  // namespace

struct Server::Running {
    ServerConfig config;
    PlayerStore store;
    httplib::Server http;
    std::atomic<bool> listenerEnded = false;
    std::thread listener;

    Running(const std::filesystem::path& database, ServerConfig settings)
        : config(std::move(settings)), store(database) {
        SetLimits();
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            Send(Answer(request), response);
        };
        http.Get(".*", answer);
        http.Post(".*", answer);
        // Requests that the library turns away by itself get a message too.
        http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
            if (!response.body.empty()) return;
            const char* message = response.status == TooLarge ? "the body is too large" : "malformed request";
            Send(ApiReply::Error(response.status, message), response);
        });
    }

    void SetLimits() {
        http.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
        http.set_payload_max_length(kMaxBodyBytes);
        http.set_tcp_nodelay(true);
        // An idle connection would hold one of the few workers, and delay a stop.
        http.set_keep_alive_max_count(1);
        http.set_keep_alive_timeout(kClientTimeoutSeconds);
        http.set_read_timeout(kClientTimeoutSeconds);
        http.set_write_timeout(kClientTimeoutSeconds);
        // The default options would let a second server share the port and take half of the requests.
        http.set_socket_options([](socket_t socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        http.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
            const auto refusal = RefuseUnboundedBody(request);
            if (!refusal) return httplib::Server::HandlerResponse::Unhandled;
            Send(*refusal, response);
            return httplib::Server::HandlerResponse::Handled;
        });
    }

    ApiReply Answer(const httplib::Request& request) {
        try {
            const auto now = std::chrono::system_clock::now();
            return AnswerRequest({request.method, request.path, BearerToken(request), request.body, now}, config,
                                 store);
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: {} failed: {}\n", request.path, error.what());
            return ApiReply::Error(ServerError, "the server could not complete the request");
        }
    }
};

Server::Server(const std::filesystem::path& database, ServerConfig config, const std::string& host, int port)
    : running_(std::make_unique<Running>(database, std::move(config))) {
    httplib::Server& http = running_->http;
    const int bound = port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
    if (bound < 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, ListenFailure(host, port)));
    }

    const bool isIpv6 = host.find(':') != std::string::npos;
    url_ = fmt::format("http://{}:{}", isIpv6 ? "[" + host + "]" : host, bound);
    running_->listener = std::thread([&running = *running_] {
        running.http.listen_after_bind();
        running.listenerEnded = true;
    });
}

Server::~Server() {
    // A stop is ignored until the listener has begun.
    while (!running_->http.is_running() && !running_->listenerEnded) std::this_thread::yield();
    running_->http.stop();
    running_->listener.join();
}

}  // namespace vantry
