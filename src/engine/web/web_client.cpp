/*
 * Runs HTTP requests from the frame loop through one libcurl multi handle. Constructing a
 * `WebTransfer` starts its request and lists it weakly with the `WebClient`, whose `Advance` then
 * moves the bytes, hands ended transfers their result and fails stalled ones. A transfer ends
 * through `Finish` or `Fail`, which set `done` and release the curl handle. Dropping the last
 * owner of a running transfer cancels it.
 */
#include "engine/web/web_client.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/environment.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace vantry {
namespace {

constexpr std::size_t kMaxResponseBytes = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// Curl reports an unknown size as -1, which counts as no progress. The cap holds the share at 1 if
// more bytes move than were announced.
float Share(curl_off_t part, curl_off_t whole) {
    return whole > 0 ? std::min(static_cast<float>(part) / static_cast<float>(whole), 1.0f) : 0;
}

bool BreaksLine(std::string_view text) {
    return text.find_first_of("\r\n") != text.npos;
}

// A line break in a method or header would end that line early and turn the rest into further
// lines of the request.
bool IsWellFormed(const WebRequest& request) {
    return !BreaksLine(request.method) && std::ranges::none_of(request.headers, [](const auto& header) {
        return BreaksLine(header.first) || BreaksLine(header.second);
    });
}

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = text;
    curl_free(text);
    const bool isAddress = host.find_first_not_of("0123456789.") == host.npos;
    return host == "localhost" || host == "[::1]" || (isAddress && host.starts_with("127."));
}

}  // namespace

/// Shared with the transfers, since one may outlive the service when a run ends.
struct WebClient::Multi {
    CURLM* handle = curl_multi_init();
    ~Multi() { curl_multi_cleanup(handle); }
};

class WebTransfer::State {
public:
    WebResponse response;
    bool done = false;
    // Set once `WaitForNewRequests` has waited for this transfer, so a slow one does not hold up
    // later calls again.
    bool waitedFor = false;

    explicit State(WebRequest request) : request_(std::move(request)) {}
    // Curl holds the address of this object and of its body, so it must stay in place while the
    // transfer runs.
    State(const State&) = delete;
    ~State() { Release(); }

    void Start(std::shared_ptr<WebClient::Multi> multi) {
        if (!IsWellFormed(request_)) return Fail("A header holds a line break");
        multi_ = std::move(multi);
        easy_ = curl_easy_init();
        SetRequest();
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &response.body);
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Without this, cancelling waits for a name lookup that hangs.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        if (curl_multi_add_handle(multi_->handle, easy_) != CURLM_OK) Fail("The request could not be started");
    }

    void Finish(CURLcode result) {
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        response.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
        // An error status keeps the body and headers for the caller, whereas `Fail` replaces the
        // whole response.
        if (response.status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", response.status);
        // The -1 selects the last request of a redirect chain. A repeated header name keeps its
        // last value.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
            response.headers[header->name] = header->value;
        }
        done = true;
        // Comes last, because the status and headers are read from the handle.
        Release();
    }

    void Fail(std::string error) {
        response = {.error = std::move(error)};
        done = true;
        Release();
    }

    // The timeout limits silence, not the whole duration: with 10 seconds, a download of a minute
    // passes as long as bytes keep moving within each 10. Unscaled time keeps the limit
    // independent of the game's speed.
    void FailIfStalled() {
        const curl_off_t moved = Sent() + Received();
        if (std::exchange(moved_, moved) != moved) lastMovement_ = Time::UnscaledNow();
        if (Time::UnscaledNow() - lastMovement_ >= request_.timeout) Fail("Request timeout");
    }

    float DownloadProgress() const {
        return done ? 1 : Share(Received(), Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T));
    }

    // With a body, upload and download count for half each: 50 of 100 bytes sent and nothing
    // received gives 0.25.
    float Progress() const {
        if (done || request_.body.empty()) return DownloadProgress();
        return (Share(Sent(), std::ssize(request_.body)) + DownloadProgress()) / 2;
    }

private:
    static std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort with a write error, which reaches
        // `Finish` as a failure. A body of exactly the maximum still fits.
        if (body.size() + count > kMaxResponseBytes) return 0;
        body.append(bytes, count);
        return count;
    }

    void SetRequest() {
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A proxy would look for the loopback address on its own machine.
        if (IsLoopback(request_.url)) curl_easy_setopt(easy_, CURLOPT_NOPROXY, "*");

        const bool onlyReads = request_.method == "GET" || request_.method == "HEAD";
        if (onlyReads) {
            // Only reads follow redirects, so that a body is never handed on to a host that the caller did not name.
            curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
            curl_easy_setopt(easy_, CURLOPT_NOBODY, request_.method == "HEAD" ? 1L : 0L);
        } else {
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            // Curl keeps this pointer without copying the bytes, so `request_` must not change
            // before `Release`.
            curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        }
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(easy_, what, &value);
        return value;
    }
    curl_off_t Sent() const { return Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T); }
    curl_off_t Received() const { return Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T); }

    // Does nothing the second time, as when the destructor follows `Finish`. The handle leaves the
    // multi handle before its cleanup, and the header list goes last because the handle refers to
    // it.
    void Release() {
        if (!easy_) return;
        curl_multi_remove_handle(multi_->handle, easy_);
        curl_easy_cleanup(std::exchange(easy_, nullptr));
        curl_slist_free_all(std::exchange(headers_, nullptr));
    }

    WebRequest request_;
    std::shared_ptr<WebClient::Multi> multi_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    curl_off_t moved_ = 0;
    // Starts at construction, so a connection that never opens times out as well.
    double lastMovement_ = Time::UnscaledNow();
};

WebTransfer::WebTransfer(WebRequest request) : state_(std::make_shared<State>(std::move(request))) {
    if (Service<Environment>().offline) {
        state_->Fail("The device is offline");
        return;
    }
    auto& client = Service<WebClient>();
    state_->Start(client.multi_);
    // A transfer that failed in `Start` is listed too; the next `Advance` drops it.
    client.running_.push_back(state_);
}

bool WebTransfer::IsDone() const {
    return state_->done;
}

float WebTransfer::Progress() const {
    return state_->Progress();
}

float WebTransfer::DownloadProgress() const {
    return state_->DownloadProgress();
}

const WebResponse& WebTransfer::Response() const {
    if (!IsDone()) throw InvalidOperationError("the request has not ended");
    return state_->response;
}

// The transfer lives in the coroutine, so destroying that cancels the request. Failed requests
// come back as a response with `error` set.
Task<WebResponse> Fetch(WebRequest request) {
    const WebTransfer transfer(std::move(request));
    co_await Until([&transfer] { return transfer.IsDone(); });
    co_return transfer.Response();
}

WebClient::WebClient() {
    static std::once_flag started;
    // Curl's global setup belongs to the process, while this service may be created again.
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);
    multi_ = std::make_shared<Multi>();
    hook_ = OnFrame(Phase::Input, [this] { Advance(); });
}

WebClient::~WebClient() = default;

void WebClient::Advance() {
    if (running_.empty()) return;
    int count = 0;
    curl_multi_perform(multi_->handle, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_->handle, &count)) {
        WebTransfer::State* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value, since `Finish` removes the handle and curl's message does
        // not outlive that.
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
    // Runs after the results are handed out, so a transfer that has just ended is not taken for a
    // stalled one.
    std::erase_if(running_, [](const auto& entry) {
        const auto transfer = entry.lock();
        if (transfer && !transfer->done) transfer->FailIfStalled();
        return !transfer || transfer->done;
    });
}

void WebClient::WaitForNewRequests(std::chrono::milliseconds patience, const std::function<bool()>& answering) {
    using Clock = std::chrono::steady_clock;
    // Past the deadline the server is asked again this often whether it is still at work.
    constexpr std::chrono::milliseconds kAskAgain{10};
    const auto start = Clock::now();
    const auto deadline = start + patience;
    // `Advance` has just dropped the entries without an owner, so `lock` finds a transfer here.
    const auto isNew = [](const auto& entry) { return !entry.lock()->waitedFor; };
    // After the deadline, waiting goes on only while `answering` agrees, and no further than
    // `kLongestPatience` from the start.
    const auto patient = [&] {
        const auto now = Clock::now();
        return now < deadline || (answering && now < start + kLongestPatience && answering());
    };
    for (Advance(); std::ranges::any_of(running_, isNew) && patient(); Advance()) {
        // With 50 ms of patience, a pass at 20 ms polls for up to 30 ms; past the deadline the
        // difference is negative and 10 ms apply. Network activity ends the poll sooner.
        const auto left = std::max(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()), kAskAgain);
        curl_multi_poll(multi_->handle, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
    for (const auto& entry : running_) entry.lock()->waitedFor = true;
}

}  // namespace vantry
