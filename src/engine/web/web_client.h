#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/web/web_request.h"

namespace vantry {

/// A request under way. It moves in the input phase of each frame and never blocks one. Destroying it cancels it.
class WebTransfer {
public:
    /// Starts sending. Offline, or with a malformed request, the transfer has failed when this returns.
    explicit WebTransfer(WebRequest request);

    bool IsDone() const;
    /// From 0 to 1, of the bytes sent and received together.
    float Progress() const;
    /// From 0 to 1, of the answer's body alone.
    float DownloadProgress() const;
    /// Forbidden until `IsDone`.
    const WebResponse& Response() const;

private:
    friend class WebClient;
    class State;
    std::shared_ptr<State> state_;
};

/// Sends a request and gives its response; a failure is a response too. Ending the task cancels the request.
Task<WebResponse> Fetch(WebRequest request);

/// The service that moves every transfer. Only tools need to name it.
class WebClient {
public:
    WebClient();
    ~WebClient();

    /// Blocks, for `patience` at most, until the requests made since the last call have ended. A stepped clock calls
    /// it between frames, because its frames would otherwise outrun any server. Past `patience` it goes on waiting
    /// while `answering` says that the server is still at work on a request (one in this process can tell), for
    /// `kLongestPatience` at most, so that a server slowed by a busy machine is not taken for one that failed.
    void WaitForNewRequests(std::chrono::milliseconds patience = std::chrono::seconds(1),
                            const std::function<bool()>& answering = {});

    static constexpr std::chrono::seconds kLongestPatience{30};

private:
    friend class WebTransfer;
    struct Multi;

    void Advance();

    std::shared_ptr<Multi> multi_;
    std::vector<std::weak_ptr<WebTransfer::State>> running_;
    ScopedSubscription hook_;
};

}  // namespace vantry
