/*
 * Gives tests two kinds of loopback server. FakeWebServer turns each httplib request into a
 * WebRequest, calls the test's answer on a server thread and copies the result back.
 * SilentWebServer listens on a bare socket without accepting, so a client connects and then waits.
 * Both let the system pick the port and have their URL ready when the constructor returns.
 */
#include "support/fake_web_server.h"

#include <thread>

#include <httplib.h>

namespace vantry {
namespace {

std::string LoopbackUrl(int port) {
    return "http://127.0.0.1:" + std::to_string(port);
}

}  // namespace

struct FakeWebServer::Running {
    httplib::Server http;
    std::thread listener;
};

FakeWebServer::FakeWebServer(Answer answer) : running_(std::make_unique<Running>()) {
    const auto handler = [answer = std::move(answer)](const httplib::Request& in, httplib::Response& out) {
        WebRequest request{in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body};
        // Multipart files are flattened into the body: part "a" with file "b.txt" holding "hi"
        // adds "a:b.txt=hi;".
        for (const auto& [name, file] : in.files) request.body += name + ':' + file.filename + '=' + file.content + ';';
        const WebResponse response = answer(request);
        out.status = response.status;
        out.headers = {response.headers.begin(), response.headers.end()};
        out.body = response.body;
    };
    httplib::Server& http = running_->http;
    http.Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);
    http.set_keep_alive_max_count(1).set_tcp_nodelay(true);
    url_ = LoopbackUrl(http.bind_to_any_port("127.0.0.1"));
    // The wait below matters: stop() does nothing to a server that is not running yet, and the
    // destructor's join would then hang.
    running_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

FakeWebServer::~FakeWebServer() {
    running_->http.stop();
    running_->listener.join();
}

SilentWebServer::SilentWebServer() : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port was left at 0, so bind picks a free one and getsockname writes it back, in network
    // byte order.
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(socket_, generic, size) != 0 || listen(socket_, SOMAXCONN) != 0 ||
        getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("cannot listen on loopback");
    }
    url_ = LoopbackUrl(ntohs(address.sin_port));
}

SilentWebServer::~SilentWebServer() {
    close(socket_);
}

std::string RefusingUrl() {
    return LoopbackUrl(1);
}

}  // namespace vantry
