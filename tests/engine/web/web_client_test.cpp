/*
 * Sends real requests to small local servers and checks what comes back as a response, an error
 * status or a network error. The echo server mirrors the method, one header and the body, so a
 * case can compare what arrived with what was meant. Send makes the asynchronous client look
 * synchronous by launching, waiting in real time and then running a frame.
 */
#include "engine/web/web_client.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "engine/async/future.h"
#include "support/engine_test.h"
#include "support/fake_web_server.h"

namespace vantry {
namespace {

using namespace std::chrono_literals;

class WebClientTest : public EngineTest {
protected:
    WebResponse Send(WebRequest request) {
        const auto response = Launch(Fetch(std::move(request)));
        // Blocks in real time, since stepping frames gives the server no time to work. The
        // response reaches the future in the frame that follows; without that frame it would still
        // be pending.
        Service<WebClient>().WaitForNewRequests(60s);
        RunFrames(1);
        return response.IsDone() ? response.Get() : throw std::runtime_error("no answer");
    }

    FakeWebServer echo{[](WebRequest request) -> WebResponse {
        if (request.url == "/missing") return {.status = 404, .body = "not here"};
        if (request.url == "/moved") return {.status = 307, .headers = {{"Location", "/"}}};
        return {.status = 200,
                .headers = {{"Method", request.method}, {"Echo", request.headers["Extra"]}},
                .body = request.body};
    }};
};

TEST_F(WebClientTest, SendsEachKindOfRequest) {
    // The explicit length keeps the zero byte; built from the literal alone, the string would end
    // after the a.
    const std::string binary("a\0b", 3);
    const std::string url = echo.Url();
    // The moved GET must reach the echo branch, because the redirect itself carries no Method
    // header. Form fields keep their order and are escaped, so 1&2 becomes 1%262. Expected
    // multipart text reads name:filename=content; for each part, and a value that looks like a
    // closing boundary must survive intact.
    const std::tuple<WebRequest, std::string, std::string> cases[] = {
        {WebRequest::Get(url), "GET", ""},
        {WebRequest::Get(url + "/moved"), "GET", ""},
        {WebRequest::Head(url), "HEAD", ""},
        {WebRequest::Delete(url), "DELETE", ""},
        {WebRequest::Put(url, binary), "PUT", binary},
        {WebRequest::PostForm(url, {}), "POST", ""},
        {WebRequest::PostForm(url, {{"z", "1&2"}, {"a b", "="}}), "POST", "z=1%262&a%20b=%3D"},
        {WebRequest::PostMultipart(url, {{"a", "\r\n--vantry-boundary-0--"}, {"b", binary, "x\".txt"}}), "POST",
         "a:=\r\n--vantry-boundary-0--;b:x%22.txt=" + binary + ";"},
    };
    for (auto [request, method, body] : cases) {
        request.headers["Extra"] = "yes";
        WebResponse response = Send(request);
        EXPECT_EQ(response.error, "") << method;
        EXPECT_EQ(response.headers["Method"], method);
        EXPECT_EQ(response.headers["Echo"], "yes");
        EXPECT_EQ(response.body, body);
    }
    // Unlike the GET above, a POST is not sent on to the new place; the caller gets the 307
    // itself.
    EXPECT_EQ(Send(WebRequest::Post(url + "/moved", "secret")).status, 307);
}

TEST_F(WebClientTest, TellsAnErrorStatusFromNoAnswer) {
    const WebResponse missing = Send(WebRequest::Get(echo.Url() + "/missing"));
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "not here");

    // Sent as it stands, the line break would start a second header, so the request has to fail
    // before any answer.
    const WebRequest injected{"GET", echo.Url(), {{"Extra", "a\r\nOther: b"}}};
    for (const auto& request : {WebRequest::Get(RefusingUrl()), WebRequest::Get("file:///etc/passwd"), injected}) {
        const WebResponse response = Send(request);
        EXPECT_TRUE(response.IsNetworkError()) << request.url;
        EXPECT_FALSE(response.Succeeded());
    }
}

TEST_F(WebClientTest, ASilentServerTimesOutWhileFramesGoOn) {
    const SilentWebServer silent;
    const WebTransfer transfer({.url = silent.Url(), .timeout = 2});
    Launch(Fetch(WebRequest::Get(silent.Url())));  // Still under way when the run ends.
    RunFor(1.9f);
    EXPECT_FALSE(transfer.IsDone());
    // Brings the total to 2.1 seconds, just past the 2 second limit.
    RunFor(0.2f);
    EXPECT_EQ(transfer.Response().error, "Request timeout");
}

// A stepped clock gives a server a little real time; one that can say it is still at work is given more.
TEST_F(WebClientTest, WaitsPastItsPatienceOnlyForAServerStillAtWork) {
    std::atomic<bool> working = false;
    // Answers after 300ms, well beyond the 50ms patience used below. Declared after the flag its
    // handler captures, the server is destroyed before it.
    FakeWebServer slow{[&](const WebRequest&) -> WebResponse {
        std::this_thread::sleep_for(300ms);
        working = false;
        return {.status = 200};
    }};
    const auto waitWith = [&](const std::function<bool()>& answering) {
        // Set before the launch, so the callback already reports work while the request is still
        // on its way.
        working = true;
        const auto response = Launch(Fetch(WebRequest::Get(slow.Url())));
        Service<WebClient>().WaitForNewRequests(50ms, answering);
        RunFrames(1);
        const bool answered = response.IsDone();
        // The request ends before the next begins.
        for (int tries = 0; !response.IsDone() && tries < 500; ++tries) {
            std::this_thread::sleep_for(10ms);
            RunFrames(1);
        }
        return answered;
    };
    EXPECT_FALSE(waitWith({}));
    EXPECT_FALSE(waitWith([] { return false; }));
    EXPECT_TRUE(waitWith([&] { return working.load(); }));
}

TEST_F(WebClientTest, LoopbackIgnoresTheProxyAndOfflineFailsAtOnce) {
    setenv("http_proxy", RefusingUrl().c_str(), 1);
    // Either variable could exempt loopback from the proxy and let the request pass for the wrong
    // reason.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    EXPECT_EQ(Send(WebRequest::Get(echo.Url())).status, 200);

    Service<Environment>().offline = true;
    // No frame runs between starting and asking, so the error must be there at once, even with the
    // server reachable.
    EXPECT_TRUE(WebTransfer(WebRequest::Get(echo.Url())).Response().IsNetworkError());
}

}  // namespace
}  // namespace vantry
