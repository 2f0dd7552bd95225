#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include <fmt/core.h>

#include "bench.h"
#include "server/player_store.h"
#include "server/server.h"

// Clients on loopback that read, guess passphrases and trickle bytes, as many at once as a small attack brings. Every
// loop here is bounded in count and in time, and every address is on this machine.
namespace vantry::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kReaders = 50;
constexpr int kDeepReaders = 1;
constexpr int kReadsEach = 100;
// Each reader asks again this long after its last answer, as players tapping through pages do.
constexpr auto kReadPause = 20ms;
constexpr int kBadSignIns = 1000;
constexpr int kTricklers = 64;
constexpr auto kTrickleEvery = 2s;
constexpr auto kTrickleFor = 7s;

/// A connection from a loopback address of our choosing, so that limits see several clients.
class Connection {
public:
    Connection(int port, const char* from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in source{AF_INET, 0, {}, {}};
        inet_pton(AF_INET, from, &source.sin_addr);
        sockaddr_in target{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}, {}};
        if (bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
            connect(socket_, reinterpret_cast<sockaddr*>(&target), sizeof target) != 0) {
            close(socket_);
            throw std::runtime_error(fmt::format("cannot reach the server from {}", from));
        }
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket_); }

    void Send(std::string_view bytes) const {
        if (send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) < 0) throw std::runtime_error("the send failed");
    }

    /// Whether the server has closed the connection, without waiting.
    bool Closed() const {
        char byte = 0;
        return recv(socket_, &byte, 1, MSG_DONTWAIT) == 0;
    }

    /// The status of the answer, read to its end; 0 when the server closed without one.
    int Status() const {
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = recv(socket_, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
        return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

private:
    int socket_;
};

int Post(int port, const char* from, const std::string& path, const std::string& body, const std::string& token = "") {
    const Connection connection(port, from);
    connection.Send(fmt::format("POST {} HTTP/1.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}", path,
                                token, body.size(), body));
    return connection.Status();
}

int PortOf(const Server& server) {
    return std::stoi(server.Url().substr(server.Url().rfind(':') + 1));
}

/// The 99th percentile of first pages read by many clients at once, with or without another client reading the
/// deepest page that may be asked for, as fast as it can.
double FirstPageP99(int port, const std::string& token, bool deepReaders) {
    std::vector<std::vector<double>> times(kReaders);
    std::atomic<bool> done = false;
    std::vector<std::thread> deep;
    for (int i = 0; deepReaders && i < kDeepReaders; ++i) {
        deep.emplace_back([&] {
            for (int n = 0; n < 10 * kReadsEach && !done; ++n) {
                Post(port, "127.0.0.4", "/leaderboard", R"({"statistic": "VANTRY_LB", "start": 9900, "count": 100})",
                     token);
            }
        });
    }
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i) {
        readers.emplace_back([&, i] {
            // The first read of each client is not counted: it finds the store's connections not yet open.
            for (int n = 0; n <= kReadsEach; ++n) {
                const double took = Milliseconds([&] {
                    Post(port, "127.0.0.5", "/leaderboard", R"({"statistic": "VANTRY_LB", "start": 0, "count": 100})",
                         token);
                });
                if (n > 0) times[i].push_back(took);
                std::this_thread::sleep_for(kReadPause);
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    done = true;
    for (std::thread& reader : deep) reader.join();
    std::vector<double> all;
    for (const auto& some : times) all.insert(all.end(), some.begin(), some.end());
    return Percentile(all, 0.99);
}

/// The slowest of a few good sign-ins from one address while another sends a thousand wrong passphrases.
double SignInDuringGuessing(int port) {
    const std::string good = R"({"name": "owner", "passphrase": "open sesame"})";
    Post(port, "127.0.0.6", "/social/login", good);
    std::atomic<bool> done = false;
    std::thread guesser([&] {
        for (int n = 0; n < kBadSignIns && !done; ++n) {
            Post(port, "127.0.0.7", "/social/login",
                 fmt::format(R"({{"name": "{}", "passphrase": "guess {}"}})", n % 2 ? "owner" : "victim", n));
        }
    });
    double slowest = 0;
    for (int n = 0; n < 5; ++n) {
        std::this_thread::sleep_for(100ms);
        int status = 0;
        slowest = std::max(slowest, Milliseconds([&] { status = Post(port, "127.0.0.8", "/social/login", good); }));
        if (status != 200) throw std::runtime_error(fmt::format("the owner's sign-in got {}", status));
    }
    done = true;
    guesser.join();
    return slowest;
}

/// Clients that send one byte of a request every two seconds, and never finish.
class Tricklers {
public:
    explicit Tricklers(int port) {
        for (int i = 0; i < kTricklers; ++i) connections_.push_back(std::make_unique<Connection>(port, "127.0.0.9"));
        thread_ = std::thread([this] {
            const std::string request = "POST /login/custom HTTP/1.1\r\nContent-Length: 100\r\n\r\n{\"customId\":";
            for (std::size_t sent = 0; sent < request.size() && !stop_; ++sent) {
                for (const auto& connection : connections_) {
                    try {
                        connection->Send(request.substr(sent, 1));
                    } catch (const std::runtime_error&) {
                        // The server cut it off, as it should.
                    }
                }
                for (auto waited = 0ms; waited < kTrickleEvery && !stop_; waited += 50ms)
                    std::this_thread::sleep_for(50ms);
            }
        });
    }
    ~Tricklers() {
        stop_ = true;
        thread_.join();
    }

private:
    std::vector<std::unique_ptr<Connection>> connections_;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

/// The slowest answer to another client while the tricklers are at work.
double AnswerDuringTrickle(int port) {
    const Tricklers tricklers(port);
    double slowest = 0;
    for (auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < kTrickleFor;) {
        slowest = std::max(slowest, Milliseconds([&] {
                               const Connection connection(port, "127.0.0.10");
                               connection.Send("GET /json HTTP/1.1\r\n\r\n");
                               if (connection.Status() != 200) throw std::runtime_error("/json was not answered");
                           }));
        std::this_thread::sleep_for(100ms);
    }
    return slowest;
}

/// How long a client that sends a byte of its request every second keeps its connection, in seconds.
double TricklerLifetime(int port) {
    const Connection connection(port, "127.0.0.11");
    const std::string request = "POST /login/custom HTTP/1.1\r\nX-Padding: " + std::string(60, 'a');
    const auto start = std::chrono::steady_clock::now();
    try {
        for (const char byte : request) {
            connection.Send(std::string_view(&byte, 1));
            for (int tick = 0; tick < 10; ++tick) {
                if (connection.Closed()) throw std::runtime_error("cut off");
                std::this_thread::sleep_for(100ms);
            }
        }
    } catch (const std::runtime_error&) {
        // Cut off.
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// How long `vantry-server` takes to stop on SIGTERM while the tricklers hold connections.
double StopDuringTrickle() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantry-server";
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        execl(program.c_str(), "vantry-server", "--db", ":memory:", "--listen", "127.0.0.1:0", nullptr);
        _exit(127);
    }
    close(output[1]);
    char line[256] = {};
    const ssize_t got = read(output[0], line, sizeof line - 1);
    close(output[0]);
    int port = 0;
    if (got <= 0 || std::sscanf(line, "listening on http://127.0.0.1:%d", &port) != 1) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        throw std::runtime_error("vantry-server did not start");
    }
    const Tricklers tricklers(port);
    std::this_thread::sleep_for(3s);
    return Milliseconds([&] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    });
}

void ServerLoad() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("vantry_bench_load_{}", getpid());
    std::filesystem::create_directory(folder);
    const std::string file = (folder / "server.db").string();
    // Enough players for the deepest page that a client may ask for.
    FillLeaderboard(file, false, 20'000);
    const std::string token = PlayerStore(file).IssueToken(PlayerStore::Token::Player, "reader",
                                                           std::chrono::system_clock::now(), std::chrono::hours(1));
    {
        const Server server(file, {});
        const int port = PortOf(server);
        Report("server_first_page_p99_ms", FirstPageP99(port, token, false));
        Report("server_first_page_p99_with_deep_pages_ms", FirstPageP99(port, token, true));
        Report("server_sign_in_during_1000_guesses_ms", SignInDuringGuessing(port));
        Report("server_answer_during_64_tricklers_ms", AnswerDuringTrickle(port));
        Report("server_trickler_cut_after_s", TricklerLifetime(port));
    }
    std::filesystem::remove_all(folder);
    Report("server_stop_during_64_tricklers_ms", StopDuringTrickle());
}

const Benchmark serverLoad("server_load", ServerLoad);

}  // namespace
}  // namespace vantry::bench
