/*
 * Fetches settings from the server and looks keys up in the active values first and the defaults
 * second. New values pass through two stages: Fetch leaves them in fetched_, and ActivateAsync
 * copies them into active_ and the data file a frame later. The constructor reads that file back,
 * so saved values are in force before any download.
 */
#include "platform/remote_config/remote_config.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/data_file.h"
#include "engine/core/environment.h"
#include "engine/core/service.h"
#include "engine/core/text.h"
#include "engine/web/web_client.h"

namespace vantry {
namespace {

using Json = nlohmann::json;

constexpr const char* kFile = "remote_config.json";
constexpr int kTooManyRequests = 429;
/// Advertising starts only after the fetch, so a silent server is given up on early.
constexpr float kFetchTimeout = 5;

const std::set<std::string_view> kTrueWords{"1", "true", "t", "yes", "y", "on"};
const std::set<std::string_view> kFalseWords{"0", "false", "f", "no", "n", "off", ""};

// Reads both the data file and the server's answer, which share one shape. Text that is not JSON,
// a missing "values" or a single value that is not a string rejects the whole set.
std::optional<RemoteConfig::Values> ValuesFrom(const std::string& text) {
    try {
        return Json::parse(text).at("values").get<RemoteConfig::Values>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

RemoteConfig::RemoteConfig() : active_(ValuesFrom(ReadDataFile(kFile)).value_or(Values())) {}

Task<> RemoteConfig::Fetch() {
    // Assigning a whole new record also clears the failure reason and the throttle end of the
    // fetch before.
    info_ = {.lastFetchStatus = FetchStatus::Pending};
    WebRequest request = WebRequest::Get(Service<Environment>().serverUrl + "/config");
    request.timeout = kFetchTimeout;
    // The qualified name picks the web client's function; a bare Fetch would find this method.
    WebResponse response = co_await vantry::Fetch(request);
    // A failed fetch also discards values that were fetched earlier and not yet activated.
    fetched_ = response.Succeeded() ? ValuesFrom(response.body) : std::nullopt;
    if (response.status == kTooManyRequests) {
        // A Retry-After of 120 puts the end two minutes from now; text that is not a number gives
        // no pause.
        const std::chrono::seconds pause(ParseNumber<int>(response.headers["Retry-After"]).value_or(0));
        info_ = {.lastFetchStatus = FetchStatus::Failure,
                 .lastFetchFailureReason = FetchFailureReason::Throttled,
                 .throttledEndTime = Time::LocalNow() + pause};
    } else if (!response.Succeeded()) {
        info_ = {.lastFetchStatus = FetchStatus::Failure, .lastFetchFailureReason = FetchFailureReason::Error};
    } else if (fetched_) {
        info_ = {.lastFetchStatus = FetchStatus::Success};
    } else {
        info_ = {.lastFetchStatus = FetchStatus::Failure, .lastFetchFailureReason = FetchFailureReason::Invalid};
    }
}

void RemoteConfig::ActivateAsync() {
    if (!fetched_) return;
    // The values travel as a parameter, which the coroutine keeps for itself, so a new Fetch
    // during the wait cannot change them. A lambda capture would be gone after the first
    // suspension, along with the temporary lambda.
    Spawn([](RemoteConfig& config, Values fetched) -> Routine {
        co_await NextFrame();
        // Unchanged values need no new file.
        if (fetched == config.active_) co_return;
        config.active_ = std::move(fetched);
        ReplaceDataFile(kFile, Json{{"values", config.active_}}.dump(2));
    }(*this, *fetched_));
}

std::string RemoteConfig::Text(const std::string& key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return "";
}

std::optional<int> RemoteConfig::Integer(const std::string& key) const {
    return ParseNumber<int>(Text(key));
}

std::optional<bool> RemoteConfig::Boolean(const std::string& key) const {
    const std::string word = ToLower(Text(key));
    if (kTrueWords.contains(word)) return true;
    if (kFalseWords.contains(word)) return false;
    return std::nullopt;
}

}  // namespace vantry
