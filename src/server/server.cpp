#include "server/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "server/server_api.h"

namespace vantry {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr int kWorkerThreads = 8;
// A request must have arrived whole this long after it began, however steadily its bytes trickle in.
constexpr auto kRequestDeadline = std::chrono::seconds(10);
// A connection that sends nothing for this long is closed, before its request line or between its headers.
constexpr unsigned kIdleSeconds = 5;
constexpr auto kIdleSweepEvery = std::chrono::minutes(1);
constexpr auto kDeadlineSweepEvery = std::chrono::milliseconds(250);
constexpr int kIdleSweepBatch = 1000;
// Headers and the part of a body being read. Measured: with 64 KiB a small request took twice as long, its memory
// being mapped afresh for each connection.
constexpr std::size_t kConnectionMemory = 32 * 1024;
// Descriptors kept for the database, the log and the listening socket.
constexpr rlim_t kSpareDescriptors = 128;
constexpr unsigned kMaxConnections = 8192;
// Enough for the players behind one shared address, too few for one client to take every connection.
constexpr unsigned kConnectionsPerAddress = 256;

enum Status { WrongMethod = 405, LengthRequired = 411, TooLarge = 413, UnsupportedEncoding = 415, ServerError = 500 };

/// Why the address cannot be served, found by trying it again as the server does: the address is unknown, in use, or
/// not this machine's.
std::string ListenFailure(const addrinfo& found) {
    std::string reason = "the address cannot be used";
    const int socket = ::socket(found.ai_family, found.ai_socktype, found.ai_protocol);
    const int on = 1;
    if (socket < 0 || setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        bind(socket, found.ai_addr, found.ai_addrlen) != 0 || listen(socket, SOMAXCONN) != 0) {
        reason = std::strerror(errno);
    }
    if (socket >= 0) close(socket);
    return reason;
}

/// An open connection, watched for its deadline. The socket is a duplicate of the library's, so that it cannot be
/// closed and handed to a new connection while it is watched.
struct Watch {
    int socket = -1;
    Clock::time_point began{};
    /// Cut off already, or past the need: its one request has arrived.
    bool cut = false;
};

/// One request on its way in, being answered or going out.
struct Exchange {
    Clock::time_point began = Clock::now();
    MHD_Connection* connection = nullptr;
    std::string method{};
    std::string path{};
    std::string body{};
    std::optional<ApiReply> reply{};
};

const char* Header(MHD_Connection* connection, const char* name) {
    return MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
}

std::string BearerToken(MHD_Connection* connection) {
    constexpr std::string_view kScheme = "Bearer ";
    const char* header = Header(connection, MHD_HTTP_HEADER_AUTHORIZATION);
    const std::string_view value = header ? header : "";
    return value.starts_with(kScheme) ? std::string(value.substr(kScheme.size())) : "";
}

/// An address as limits tell clients apart: an IPv6 client by its /64, since it commonly holds all of it.
std::string ClientKey(const std::string& address) {
    in6_addr network{};
    if (inet_pton(AF_INET6, address.c_str(), &network) != 1 || IN6_IS_ADDR_V4MAPPED(&network)) return address;
    std::fill(network.s6_addr + 8, network.s6_addr + 16, 0);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(AF_INET6, &network, text, sizeof text);
    return text;
}

bool IsAddress(const std::string& text) {
    in6_addr parsed{};
    return inet_pton(AF_INET, text.c_str(), &parsed) == 1 || inet_pton(AF_INET6, text.c_str(), &parsed) == 1;
}

/// Who asks. A request that comes through one of the proxies named in the settings is from the address that the proxy
/// saw, the last of its X-Forwarded-For; anyone else's X-Forwarded-For is ignored, since a client may write any.
std::string ClientOf(MHD_Connection* connection, const std::vector<std::string>& proxies) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
    if (!info || !info->client_addr) return "";
    char text[INET6_ADDRSTRLEN] = {};
    if (info->client_addr->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(info->client_addr)->sin_addr, text, sizeof text);
    } else if (info->client_addr->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(info->client_addr)->sin6_addr, text, sizeof text);
    }
    std::string client = text;
    const char* forwarded = Header(connection, "X-Forwarded-For");
    if (forwarded && std::ranges::find(proxies, client) != proxies.end()) {
        std::string last(std::string_view(forwarded).substr(std::string_view(forwarded).rfind(',') + 1));
        std::erase(last, ' ');
        if (IsAddress(last)) client = last;
    }
    return ClientKey(client);
}

/// The library reads a body of declared length only, so every other kind is refused before it is read.
std::optional<ApiReply> RefuseUnboundedBody(MHD_Connection* connection, std::string_view method) {
    if (method == "GET") return std::nullopt;
    if (method != "POST") return ApiReply::Error(WrongMethod, "only GET and POST are served");
    const char* length = Header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (Header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING) || !length) {
        return ApiReply::Error(LengthRequired, "the body needs a Content-Length");
    }
    if (Header(connection, MHD_HTTP_HEADER_CONTENT_ENCODING)) {
        return ApiReply::Error(UnsupportedEncoding, "the body must not be compressed");
    }
    char* end = nullptr;
    const unsigned long long declared = std::strtoull(length, &end, 10);
    if (declared > kMaxBodyBytes) return ApiReply::Error(TooLarge, "the body is too large");
    return std::nullopt;
}

MHD_Result Send(MHD_Connection* connection, const ApiReply& reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, "application/json");
    // One request a connection, as clients that read the answer to its end expect.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    if (reply.retryAfter > 0) {
        MHD_add_response_header(response, MHD_HTTP_HEADER_RETRY_AFTER, std::to_string(reply.retryAfter).c_str());
    }
    const MHD_Result queued = MHD_queue_response(connection, static_cast<unsigned>(reply.status), response);
    MHD_destroy_response(response);
    return queued;
}

/// How many connections fit within the descriptors that this process may open.
unsigned ConnectionLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, kMaxConnections + kSpareDescriptors);
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    const rlim_t usable = limit.rlim_cur > 2 * kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 64;
    return static_cast<unsigned>(std::min<rlim_t>(usable, kMaxConnections));
}

}  // namespace

/// A few threads of the library's each read and write many connections as their bytes come, and answer a request
/// from the store once it has arrived whole. A client that sends slowly holds no thread while it does.
struct Server::Running {
    ServerConfig config;
    PlayerStore store;
    RequestLimits limits;
    MHD_Daemon* daemon = nullptr;

    std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;

    std::thread sweeper;
    /// Requests begun and not yet ended.
    std::atomic<int> exchanges = 0;
    std::thread deadlines;
    std::mutex watchMutex;
    std::map<MHD_Connection*, Watch> watches;

    // A connection for each worker, and one for the sweep, so that removing idle players never holds up a request.
    Running(const std::string& database, ServerConfig settings)
        : config(std::move(settings)), store(database, kWorkerThreads + 1), limits(config.limits) {}

    void Start(const sockaddr* address, bool ipv6) {
        const unsigned connections = ConnectionLimit();
        const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | (ipv6 ? MHD_USE_IPv6 : 0);
        daemon =
            MHD_start_daemon(flags, 0, nullptr, nullptr, &Running::OnRequest, this,                                  //
                             MHD_OPTION_SOCK_ADDR, address,                                                          //
                             MHD_OPTION_THREAD_POOL_SIZE, unsigned{kWorkerThreads},                                  //
                             MHD_OPTION_CONNECTION_TIMEOUT, kIdleSeconds,                                            //
                             MHD_OPTION_CONNECTION_LIMIT, connections,                                               //
                             MHD_OPTION_PER_IP_CONNECTION_LIMIT, std::min(kConnectionsPerAddress, connections / 4),  //
                             MHD_OPTION_CONNECTION_MEMORY_LIMIT, kConnectionMemory,                                  //
                             MHD_OPTION_URI_LOG_CALLBACK, &Running::OnRequestLine, this, MHD_OPTION_NOTIFY_CONNECTION,
                             &Running::OnConnection, this, MHD_OPTION_NOTIFY_COMPLETED, &Running::OnCompleted, this,
                             // A second server on the same port would take half of the requests.
                             MHD_OPTION_LISTENING_ADDRESS_REUSE, 0U, MHD_OPTION_END);
        if (!daemon) return;
        sweeper = std::thread([this] { Sweep(); });
        deadlines = std::thread([this] { EnforceDeadlines(); });
    }

    void Stop() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        if (sweeper.joinable()) sweeper.join();
        if (deadlines.joinable()) deadlines.join();
        // Waits for the requests being answered, and drops the connections of all others.
        if (daemon) MHD_stop_daemon(daemon);
        for (const auto& [connection, watch] : watches) close(watch.socket);
        watches.clear();
    }

    static MHD_Result OnRequest(void* self, MHD_Connection* connection, const char* url, const char* method,
                                const char*, const char* upload, std::size_t* uploadSize, void** context) {
        auto& running = *static_cast<Running*>(self);
        auto* exchange = static_cast<Exchange*>(*context);
        if (exchange->reply) return Send(connection, *exchange->reply);
        // Too late: the connection is closed without an answer.
        const auto left = kRequestDeadline - (Clock::now() - exchange->began);
        if (left <= Clock::duration::zero()) return MHD_NO;
        if (!exchange->connection) {
            if (auto refusal = RefuseUnboundedBody(connection, method)) return Send(connection, *refusal);
            exchange->connection = connection;
            exchange->method = method;
            exchange->path = url;
            // A body that stops coming is cut off at the deadline too.
            const auto seconds = std::chrono::ceil<std::chrono::seconds>(left).count();
            MHD_set_connection_option(connection, MHD_CONNECTION_OPTION_TIMEOUT,
                                      static_cast<unsigned>(std::min<std::int64_t>(seconds, kIdleSeconds)));
            return MHD_YES;
        }
        if (*uploadSize > 0) {
            exchange->body.append(upload, *uploadSize);
            *uploadSize = 0;
            return MHD_YES;
        }
        running.Arrived(connection);
        return Send(connection, running.Answer(*exchange));
    }

    /// A request begins with its first line; its deadline runs from there.
    static void* OnRequestLine(void* self, const char*, MHD_Connection*) {
        ++static_cast<Running*>(self)->exchanges;
        return new Exchange;
    }

    static void OnCompleted(void* self, MHD_Connection*, void** context, MHD_RequestTerminationCode) {
        if (!*context) return;
        delete static_cast<Exchange*>(*context);
        *context = nullptr;
        --static_cast<Running*>(self)->exchanges;
    }

    ApiReply Answer(const Exchange& exchange) {
        try {
            const auto now = std::chrono::system_clock::now();
            const ApiRequest request{exchange.method, exchange.path, BearerToken(exchange.connection),
                                     exchange.body,   now,           ClientOf(exchange.connection, config.proxies)};
            return AnswerRequest(request, config, store, &limits);
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: {} failed: {}\n", exchange.path, error.what());
            return ApiReply::Error(ServerError, "the server could not complete the request");
        }
    }

    /// Now and then removes the players who left nothing behind.
    static void OnConnection(void* self, MHD_Connection* connection, void**, MHD_ConnectionNotificationCode code) {
        auto& running = *static_cast<Running*>(self);
        const std::lock_guard lock(running.watchMutex);
        if (code == MHD_CONNECTION_NOTIFY_STARTED) {
            const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            const int socket = info ? fcntl(info->connect_fd, F_DUPFD_CLOEXEC, 0) : -1;
            if (socket >= 0) running.watches[connection] = Watch{socket, Clock::now()};
        } else if (const auto watch = running.watches.find(connection); watch != running.watches.end()) {
            close(watch->second.socket);
            running.watches.erase(watch);
        }
    }

    /// The deadline is for a request to arrive: answering it may take longer, when the machine is busy.
    void Arrived(MHD_Connection* connection) {
        const std::lock_guard lock(watchMutex);
        if (const auto watch = watches.find(connection); watch != watches.end()) watch->second.cut = true;
    }

    /// Cuts off a connection whose request has not arrived whole by its deadline, however steadily its bytes trickle
    /// in. The library sees the socket end on its own thread and closes the connection there.
    void EnforceDeadlines() {
        std::unique_lock lock(mutex);
        while (!changed.wait_for(lock, kDeadlineSweepEvery, [&] { return stopping; })) {
            const auto now = Clock::now();
            const std::lock_guard watching(watchMutex);
            for (auto& [connection, watch] : watches) {
                if (watch.cut || now - watch.began < kRequestDeadline) continue;
                shutdown(watch.socket, SHUT_RDWR);
                watch.cut = true;
            }
        }
    }

    void Sweep() {
        std::unique_lock lock(mutex);
        do {
            lock.unlock();
            RemoveIdlePlayers();
            lock.lock();
        } while (!changed.wait_for(lock, kIdleSweepEvery, [&] { return stopping; }));
    }

    void RemoveIdlePlayers() {
        try {
            const auto before = std::chrono::system_clock::now() - config.idlePlayerLifetime;
            while (store.RemoveIdlePlayers(before, kIdleSweepBatch) == kIdleSweepBatch) {
                const std::lock_guard lock(mutex);
                if (stopping) return;
            }
        } catch (const std::exception& error) {
            fmt::print(stderr, "server: removing idle players failed: {}\n", error.what());
        }
    }
};

Server::Server(const std::string& database, ServerConfig config, const std::string& host, int port)
    : running_(std::make_unique<Running>(database, std::move(config))) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int failure = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found); failure != 0) {
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, gai_strerror(failure)));
    }
    const bool ipv6 = found->ai_family == AF_INET6;
    running_->Start(found->ai_addr, ipv6);
    if (!running_->daemon) {
        const std::string reason = ListenFailure(*found);
        freeaddrinfo(found);
        running_->Stop();
        throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", host, port, reason));
    }
    freeaddrinfo(found);
    const auto* bound = MHD_get_daemon_info(running_->daemon, MHD_DAEMON_INFO_BIND_PORT);
    url_ = fmt::format("http://{}:{}", ipv6 ? "[" + host + "]" : host, bound ? bound->port : port);
}

Server::~Server() {
    running_->Stop();
}

bool Server::Answering() const {
    return running_->exchanges > 0;
}

}  // namespace vantry
