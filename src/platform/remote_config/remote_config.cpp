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

std::optional<RemoteConfig::Values> ValuesFrom(const std::string& text) {
    try {
        return Json::parse(text).at("values").get<RemoteConfig::Values>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

RemoteConfig::RemoteConfig() : active_(ValuesFrom(ReadDataFile(kFile)).value_or(Values())) {}

Task<RemoteConfig::FetchInfo> RemoteConfig::Fetch() {
    WebRequest request = WebRequest::Get(Service<Environment>().serverUrl + "/config");
    request.timeout = kFetchTimeout;
    WebResponse response = co_await vantry::Fetch(request);
    if (response.status == kTooManyRequests) {
        const std::chrono::seconds pause(ParseNumber<int>(response.headers["Retry-After"]).value_or(0));
        co_return FetchInfo{.throttledUntil = Time::LocalNow() + pause};
    }
    fetched_ = response.Succeeded() ? ValuesFrom(response.body) : std::nullopt;
    co_return FetchInfo{.succeeded = fetched_.has_value()};
}

void RemoteConfig::Activate() {
    if (!fetched_ || *fetched_ == active_) return;
    active_ = *fetched_;
    ReplaceDataFile(kFile, Json{{"values", active_}}.dump(2));
}

std::optional<std::string> RemoteConfig::Text(const std::string& key) const {
    for (const Values* values : {&active_, &defaults_}) {
        if (const auto found = values->find(key); found != values->end()) return found->second;
    }
    return std::nullopt;
}

std::optional<int> RemoteConfig::Integer(const std::string& key) const {
    return ParseNumber<int>(Text(key).value_or(""));
}

std::optional<bool> RemoteConfig::Boolean(const std::string& key) const {
    const auto word = Text(key);
    if (!word) return std::nullopt;
    if (kTrueWords.contains(ToLower(*word))) return true;
    if (kFalseWords.contains(ToLower(*word))) return false;
    return std::nullopt;
}

}  // namespace vantry
