/*
 * Turns each request into a Call and works through the calls one at a time, in order. Enqueue
 * starts Work if it is not running; Work sends the front call, takes it off the queue and has
 * Finish tell the caller. Send attaches the session token, and logs in again with the last login
 * when a call is refused. The queue, the token and that login are shared by all calls.
 */
#include "platform/backend/backend.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/web/web_client.h"

namespace vantry {
namespace {

using Json = nlohmann::json;

/// Takes what it needs from a reply, throwing if that is malformed, and returns the step that tells the caller.
using Reader = std::function<Action(const Json&)>;

// Splits the handling of a reply in two: the outer function parses and may throw, while the action
// it returns just hands over the result. Finish relies on this to tell a bad reply from a failing
// callback.
template <class Result, class Parse>
Reader Reading(Backend::OnResult<Result> onResult, Parse parse) {
    return [onResult = std::move(onResult), parse](const Json& reply) -> Action {
        return [onResult, result = parse(reply)] {
            if (onResult) onResult(result);
        };
    };
}

Reader Acknowledging(Action onResult) {
    return [onResult = std::move(onResult)](const Json& reply) {
        // Any web server can answer 200; only ours says that the write was made.
        if (reply.at("ok") != true) throw std::runtime_error("not acknowledged");
        return onResult;
    };
}

// Compares as double, so that a number too large for int is rejected before it is converted:
// 2147483646 passes, 2147483647 throws.
int IntegerFrom(const Json& value, int least) {
    // One below the largest, since callers count positions from 1.
    if (!value.is_number_integer() || value.get<double>() < least ||
        value.get<double>() >= std::numeric_limits<int>::max()) {
        throw std::out_of_range("not an integer in range");
    }
    return value.get<int>();
}

std::vector<LeaderboardEntry> EntriesFrom(const Json& reply) {
    std::vector<LeaderboardEntry> entries;
    // Asking for the array itself throws if "entries" is something else; looping over a null value
    // would pass for an empty leaderboard.
    for (const Json& entry : reply.at("entries").get_ref<const Json::array_t&>()) {
        entries.push_back(
            {IntegerFrom(entry.at("position"), 0), entry.at("playerId"), entry.at("displayName"), entry.at("value")});
    }
    return entries;
}

// Gives an empty string for a failed response, a body that does not parse, or a token that is
// missing or no string. Parsing without exceptions yields a discarded value, in which find finds
// nothing.
std::string TokenFrom(const WebResponse& response) {
    const Json reply = Json::parse(response.body, nullptr, false);
    const auto token = reply.find("token");
    return response.Succeeded() && token != reply.end() && token->is_string() ? token->get<std::string>() : "";
}

}  // namespace

struct Backend::Call {
    std::string path;
    Json body;
    Reader read;
    OnError onError;
    // Makes Send remember the request for later sessions and send it without a token.
    bool isLogin = false;
};

// Defined here, where Call is complete, because destroying the queue's unique pointers needs the
// full type.
Backend::Backend() = default;
Backend::~Backend() = default;

void Backend::LoginWithCustomId(const std::string& customId, OnResult<std::string> onResult, OnError onError) {
    Login("/login/custom", {{"customId", customId}}, std::move(onResult), std::move(onError));
}

void Backend::LoginWithSocialToken(const std::string& accessToken, OnResult<std::string> onResult, OnError onError) {
    Login("/login/social", {{"accessToken", accessToken}}, std::move(onResult), std::move(onError));
}

void Backend::Login(const std::string& path, Json body, OnResult<std::string> onResult, OnError onError) {
    body["titleId"] = titleId;
    const auto parse = [](const Json& reply) { return reply.at("playerId").get<std::string>(); };
    Enqueue({path, std::move(body), Reading(std::move(onResult), parse), std::move(onError), true});
}

void Backend::GetProfile(OnResult<PlayerProfile> onResult, OnError onError) {
    const auto parse = [](const Json& reply) { return PlayerProfile{reply.at("playerId"), reply.at("displayName")}; };
    Enqueue({"/player/profile", Json::object(), Reading(std::move(onResult), parse), std::move(onError)});
}

void Backend::SetDisplayName(const std::string& name, Action onResult, OnError onError) {
    Enqueue({"/player/name", {{"displayName", name}}, Acknowledging(std::move(onResult)), std::move(onError)});
}

void Backend::SetStatistic(const std::string& statistic, int value, Action onResult, OnError onError) {
    const Json body{{"statistic", statistic}, {"value", value}};
    Enqueue({"/player/statistic", body, Acknowledging(std::move(onResult)), std::move(onError)});
}

void Backend::GetLeaderboard(const std::string& statistic, int start, int count,
                             OnResult<std::vector<LeaderboardEntry>> onResult, OnError onError) {
    const Json body{{"statistic", statistic}, {"start", start}, {"count", count}};
    Enqueue({"/leaderboard", body, Reading(std::move(onResult), EntriesFrom), std::move(onError)});
}

void Backend::SetPlayerData(const PlayerData& data, Action onResult, OnError onError) {
    Enqueue({"/player/data/write", {{"data", data}}, Acknowledging(std::move(onResult)), std::move(onError)});
}

void Backend::GetPlayerData(const std::string& playerId, OnResult<PlayerData> onResult, OnError onError) {
    const auto parse = [](const Json& reply) { return reply.at("data").get<PlayerData>(); };
    Enqueue({"/player/data/read", {{"playerId", playerId}}, Reading(std::move(onResult), parse), std::move(onError)});
}

void Backend::Enqueue(Call call) {
    queue_.push_back(std::make_unique<Call>(std::move(call)));
    // The exchange sets the flag and returns its old value, so calls made while Work is running
    // just join the queue.
    if (!std::exchange(working_, true)) worker_ = Spawn(Work());
}

Routine Backend::Work() {
    while (!queue_.empty()) {
        // The call stays at the front while it is sent, and its unique pointer keeps it in place
        // if others join the queue meanwhile.
        const WebResponse response = co_await Send(*queue_.front());
        // When the server cannot be reached, the calls in line share that fate instead of each waiting out a time-out.
        for (auto count = response.IsNetworkError() ? queue_.size() : 1; count > 0; --count) {
            // Removed before its callback runs, which may enqueue more. The count was fixed
            // beforehand: with three calls waiting and no network, those three fail, and one added
            // by a callback gets its own attempt.
            const auto call = std::move(queue_.front());
            queue_.pop_front();
            Guarded("a backend callback", [&] { Finish(*call, response); });
        }
    }
    working_ = false;
}

// An ordinary call is sent with the current token, and its response is final unless it is refused
// and a login is known. In that case the stored login is repeated and the call is sent once more;
// a second refusal goes to the caller.
Task<WebResponse> Backend::Send(const Call& call) {
    if (call.isLogin) {
        // Stored before the attempt, so that even after a failed login a later call that is
        // refused can try it again.
        login_ = ServerCall(call.path, call.body);
    } else {
        const WebResponse response = co_await Fetch(ServerCall(call.path, call.body, token_));
        if (!ServiceError::From(response).IsRefusal() || login_.url.empty()) co_return response;
    }
    const WebResponse session = co_await Fetch(login_);
    token_ = TokenFrom(session);
    // A login that succeeds without giving a token is turned into an error, so the caller is not
    // told that a session exists.
    if (token_.empty() && session.Succeeded()) co_return WebResponse{.error = ServiceError::Malformed().message};
    // For a login, this response is the answer itself; for another call, it is the failure that
    // kept it from being repeated.
    if (call.isLogin || token_.empty()) co_return session;
    co_return co_await Fetch(ServerCall(call.path, call.body, token_));
}

void Backend::Finish(const Call& call, const WebResponse& response) {
    const auto fail = [&](const ServiceError& error) {
        if (call.onError) call.onError(error);
    };
    if (!response.Succeeded()) return fail(ServiceError::From(response));
    // Filled inside the try but run after it, so an exception from the caller's own callback is
    // not reported as a malformed reply, and onError never follows onResult.
    Action succeed;
    try {
        succeed = call.read(Json::parse(response.body));
    } catch (const std::exception&) {
        return fail(ServiceError::Malformed());
    }
    // Empty when a write was requested without a result callback.
    if (succeed) succeed();
}

}  // namespace vantry
