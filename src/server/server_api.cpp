/*
 * Answers one API request that has already been stripped of its transport. `AnswerRequest` wraps
 * the request in a `Call`; `Dispatch` then picks the route by path, checks the method, resolves
 * the access token, parses the body and runs the route's handler. Handlers read the body through
 * the checking members of `Call` and work on the store. A `Refusal` thrown at any depth becomes a
 * 4xx reply, while other exceptions pass through to the caller. Nothing is kept here between
 * requests: store, limits and configuration belong to the caller.
 */
#include "server/server_api.h"

#include "server/names.h"
#include "server/secrets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <limits>

namespace vantry {
namespace {

using Json = nlohmann::json;
using Token = PlayerStore::Token;

// Unscoped, so that a value converts by itself to the plain int of `ApiReply::status`.
enum Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    WrongMethod = 405,
    TooManyRequests = 429
};

/// The allowed size of a text, in bytes.
struct Length {
    // Both ends are allowed sizes.
    std::size_t least;
    std::size_t most;
};

constexpr Length kIdLength{1, 128};
constexpr Length kKeyLength{1, 64};
constexpr Length kNameLength{1, 80};
constexpr Length kPassphraseLength{8, 256};
// Applies to each value by itself, not to the whole body.
constexpr std::size_t kMaxValueBytes = 32 * 1024;
constexpr int kMaxPageSize = 100;
// The game pages on from what it has loaded, ten rows a tap: a position this deep takes a thousand taps.
constexpr int kDeepestPosition = 10'000;

/// Ends a call with a 4xx reply.
struct Refusal {
    // Thrown as an exception although it does not derive from `std::exception`, so a handler for
    // that type would let it pass.
    Status status;
    std::string message;
    // Set by `TooSoon` alone; the other refusals leave it at 0.
    int retryAfter = 0;
};

Refusal TooSoon(int seconds) {
    return {TooManyRequests, fmt::format("too many attempts; try again in {} s", seconds), seconds};
}

std::string Serialise(const Json& json) {
    // The -1 asks for compact output on one line. Bytes that are not valid UTF-8 come out as
    // U+FFFD, where the default error handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Sizes count bytes, not characters: a name of 40 two-byte letters fills the 80 bytes of
// `kNameLength`, and a 41st is refused.
void CheckText(const std::string& text, std::string_view what, Length length) {
    if (text.size() < length.least || text.size() > length.most) {
        throw Refusal{BadRequest, fmt::format("{} must be {} to {} bytes long", what, length.least, length.most)};
    }
    // The byte must be unsigned here: as a signed char, each byte of a non-ASCII letter would be
    // negative, and so count as a control character.
    if (std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == '\x7f'; })) {
        throw Refusal{BadRequest, fmt::format("{} must not hold control characters", what)};
    }
}

/// A request being answered, with checked access to the members of its body.
struct Call {
    // These are references, so a `Call` must not outlive the arguments of `AnswerRequest`.
    const ApiRequest& request;
    const ServerConfig& config;
    PlayerStore& store;
    // Stays an empty object when the request has no body, so a handler that needs a member refuses
    // by that member's name.
    Json body = Json::object();
    /// The player whom the access token stands for; empty on the open paths.
    std::string player{};

    std::string Text(const char* name, Length length) const {
        const auto member = body.find(name);
        if (member == body.end() || !member->is_string()) {
            throw Refusal{BadRequest, fmt::format("{} must be a text", name)};
        }
        std::string text = member->get<std::string>();
        CheckText(text, name, length);
        return text;
    }

    /// A name that people will read: no character in it may hide or change the look of others.
    std::string Name(const char* name) const {
        // The byte length and ASCII control characters are checked first, then the characters that
        // only a look at the whole text reveals.
        std::string text = Text(name, kNameLength);
        if (Names::HasHiddenCharacters(text)) {
            throw Refusal{BadRequest, fmt::format("{} must not hold control or invisible characters", name)};
        }
        return text;
    }

    // Both ends are allowed. A number written as 5.0 parses as floating point and is refused, even
    // where 5 would pass.
    int Integer(const char* name, int least, int most) const {
        const auto member = body.find(name);
        // Compared as a double, so that no 64-bit value can wrap into the range.
        if (member == body.end() || !member->is_number_integer() || member->get<double>() < least ||
            member->get<double>() > most) {
            throw Refusal{BadRequest, fmt::format("{} must be an integer from {} to {}", name, least, most)};
        }
        // The range test has passed by now, so narrowing to int loses nothing. Without it,
        // 4294967301 would come out as 5.
        return member->get<int>();
    }

    // The token's lifetime is counted from the request's own time, the same time that token
    // lookups use.
    std::string Issue(Token kind, const std::string& owner) const {
        return store.IssueToken(kind, owner, request.now, config.tokenLifetime);
    }

    /// Refuses a new player or account beyond what this client may create.
    void CountCreation() const {
        // A wait of 0 lets the creation go on; any other value is the number of seconds to report.
        if (!limits) return;
        if (const int wait = limits->CreationWait(request.client, request.now)) throw TooSoon(wait);
    }

    // Null when the caller sets no limits, so each use has to test it first.
    RequestLimits* limits = nullptr;
};

Json Acknowledgement() {
    return {{"ok", true}};
}

Json Geolocate(const Call& call) {
    return {{"status", "success"}, {"countryCode", call.config.country}};
}

Json ReadConfig(const Call& call) {
    return {{"values", call.config.remote}};
}

Json StartSession(const Call& call, PlayerStore::Login kind, const std::string& login) {
    // With no title configured, the member is not even read, so clients may leave it out. Once one
    // is configured, a missing title is refused as well as a wrong one.
    if (!call.config.titleId.empty() && call.Text("titleId", kIdLength) != call.config.titleId) {
        throw Refusal{BadRequest, "unknown title"};
    }
    // Looking first without creating keeps returning players clear of the creation limit.
    auto player = call.store.FindPlayer(kind, login, call.request.now);
    if (!player) {
        call.CountCreation();
        // Another request may have created the same login since the lookup above, so this call has
        // to accept an existing player too.
        player = call.store.FindOrCreatePlayer(kind, login, call.request.now);
    }
    return {{"playerId", *player}, {"token", call.Issue(Token::Player, *player)}};
}

Json LoginWithCustomId(const Call& call) {
    return StartSession(call, PlayerStore::Login::CustomId, call.Text("customId", kIdLength));
}

Json LoginWithSocialToken(const Call& call) {
    // The token from `SignIn` leads to an account id, and that id then serves as the login under
    // which the player is found.
    const auto account =
        call.store.TokenOwner(Token::SocialAccount, call.Text("accessToken", kIdLength), call.request.now);
    if (!account) throw Refusal{Unauthorized, "the social token is unknown or has expired"};
    return StartSession(call, PlayerStore::Login::SocialAccount, *account);
}

// Signs in and registers in one call: a name without an account gets one, with the passphrase
// given. The order matters: the limits are asked before any hash is computed, so a refused attempt
// costs little.
Json SignIn(const Call& call) {
    const std::string name = call.Name("name");
    const std::string passphrase = call.Text("passphrase", kPassphraseLength);
    // The limits see the folded name, so spellings that fold to the same text share one key.
    const std::string folded = Names::Folded(name);
    const auto& request = call.request;
    if (call.limits) {
        if (const int wait = call.limits->SignInWait(request.client, folded, request.now)) throw TooSoon(wait);
    }
    // Each hash takes much memory and time, so only a few are made at once.
    const auto turn = call.limits ? call.limits->TakeHashTurn() : std::nullopt;
    // `turn` is also empty when there are no limits, which must not refuse the request. It lives
    // until the function returns, past the hashing below.
    if (call.limits && !turn) throw TooSoon(1);

    std::optional<std::string> id;
    if (const auto account = call.store.FindAccount(name)) {
        if (Secrets::PassphraseMatches(account->passphraseHash, passphrase)) id = account->id;
        // Only a wrong passphrase is reported as a failure; a successful sign-in or a new name is
        // not.
        if (!id && call.limits) call.limits->SignInFailed(request.client, folded, request.now);
    } else {
        // Comes before the hash, so a client over its creation limit is turned away without that
        // work.
        call.CountCreation();
        id = call.store.CreateAccount(name, Secrets::HashPassphrase(passphrase));
    }
    if (!id) throw Refusal{Unauthorized, "that name has another passphrase"};
    return {{"userId", *id}, {"accessToken", call.Issue(Token::SocialAccount, *id)}};
}

Json SignOut(const Call& call) {
    call.store.RevokeToken(Token::SocialAccount, call.Text("accessToken", kIdLength));
    return Acknowledgement();
}

Json ReadProfile(const Call& call) {
    return {{"playerId", call.player}, {"displayName", call.store.DisplayName(call.player)}};
}

Json SetDisplayName(const Call& call) {
    call.store.SetDisplayName(call.player, call.Name("displayName"));
    return Acknowledgement();
}

Json SetStatistic(const Call& call) {
    const std::string name = call.Text("statistic", kKeyLength);
    const auto bounds = call.config.statistics.find(name);
    if (bounds == call.config.statistics.end()) throw Refusal{BadRequest, "unknown statistic"};
    // The bounds come from the configuration: with 1 to 481 for a statistic, a value of 482 is
    // refused by `Integer` before the store is asked. False from the store means that the player
    // holds too many statistics.
    if (!call.store.SetStatistic(call.player, name, call.Integer("value", bounds->second.least, bounds->second.most))) {
        throw Refusal{BadRequest, "too many statistics"};
    }
    return Acknowledgement();
}

/// Appends `text` as a JSON string. Plain names are copied as they are; anything else goes through the full writer.
void AppendText(std::string& out, const std::string& text) {
    // Bytes of non-ASCII text fail this test whether char is signed or not: they are either below
    // the space or above the tilde.
    const bool plain =
        std::ranges::all_of(text, [](char byte) { return byte >= ' ' && byte <= '~' && byte != '"' && byte != '\\'; });
    if (!plain) {
        // The string becomes a JSON value first, so the writer adds the quotes and the escapes
        // itself.
        out += Serialise(text);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

/// The most asked-for answer, written out directly: a tree of a hundred small objects would cost more than reading
/// them from the store. The members come in the order that every other answer has, by name.
std::string ReadLeaderboard(const Call& call) {
    const std::string statistic = call.Text("statistic", kKeyLength);
    // Positions count from 0. The highest start is 10000 - 100 = 9900, so a full page from there
    // ends at position 9999.
    std::int64_t position = call.Integer("start", 0, kDeepestPosition - kMaxPageSize);
    const auto page = call.store.Leaderboard(statistic, position, call.Integer("count", 1, kMaxPageSize));
    std::string out = R"({"entries":[)";
    for (const auto& ranking : page) {
        // The text ends in '[' only before the first entry; after that it ends in the brace of the
        // entry before, and a comma is due.
        if (out.back() != '[') out += ',';
        out += R"({"displayName":)";
        AppendText(out, ranking.displayName);
        out += R"(,"playerId":)";
        AppendText(out, ranking.playerId);
        // The doubled brace at the end is fmt's way to write one. The position simply counts up
        // from the start, so players with equal values still get different positions.
        fmt::format_to(std::back_inserter(out), R"(,"position":{},"value":{}}})", position++, ranking.value);
    }
    out += "]}";
    return out;
}

// The whole batch is checked before the store is touched, so one bad key or value leaves nothing
// written.
Json WriteData(const Call& call) {
    const auto data = call.body.find("data");
    if (data == call.body.end() || !data->is_object()) throw Refusal{BadRequest, "data must be an object"};
    PlayerStore::Entries entries;
    for (const auto& [key, value] : data->items()) {
        CheckText(key, "a key", kKeyLength);
        // The type test must come first, since `get_ref` throws on anything but a string. Taking a
        // reference measures the text without copying it.
        if (!value.is_string() || value.get_ref<const std::string&>().size() > kMaxValueBytes) {
            throw Refusal{BadRequest, fmt::format("a value must be a text of at most {} bytes", kMaxValueBytes)};
        }
        entries[key] = value.get<std::string>();
    }
    // A batch that is too large by itself is refused without asking the store.
    if (std::ssize(entries) > PlayerStore::kMaxEntriesPerPlayer || !call.store.WriteData(call.player, entries)) {
        throw Refusal{BadRequest, "too many keys"};
    }
    return Acknowledgement();
}

Json ReadData(const Call& call) {
    return {{"data", call.store.ReadData(call.player)}};
}

enum class Access { Open, Player };

// One row of the path table. `answer` returns the finished JSON text, which lets a handler skip
// the tree of JSON values.
struct Route {
    std::string_view method;
    std::string_view path;
    Access access;
    std::string (*answer)(const Call&);
};

// Adapts a handler that returns a JSON value to the signature of `Route::answer`. The handler is a
// template argument, so each instance is a plain function that fits the table.
template <Json (*Answer)(const Call&)>
std::string Written(const Call& call) {
    return Serialise(Answer(call));
}

// `Dispatch` takes the first row with a matching path and only then looks at the method, so each
// path may appear once; a second row for another method would never be reached.
constexpr Route kRoutes[] = {
    {"GET", "/json", Access::Open, Written<Geolocate>},
    {"GET", "/config", Access::Open, Written<ReadConfig>},
    {"POST", "/login/custom", Access::Open, Written<LoginWithCustomId>},
    {"POST", "/login/social", Access::Open, Written<LoginWithSocialToken>},
    {"POST", "/social/login", Access::Open, Written<SignIn>},
    {"POST", "/social/logout", Access::Open, Written<SignOut>},
    {"POST", "/player/profile", Access::Player, Written<ReadProfile>},
    {"POST", "/player/name", Access::Player, Written<SetDisplayName>},
    {"POST", "/player/statistic", Access::Player, Written<SetStatistic>},
    {"POST", "/player/data/write", Access::Player, Written<WriteData>},
    {"POST", "/player/data/read", Access::Player, Written<ReadData>},
    {"POST", "/leaderboard", Access::Player, ReadLeaderboard},
};

std::string Dispatch(Call& call) {
    const ApiRequest& request = call.request;
    const auto route = std::ranges::find(kRoutes, request.path, &Route::path);
    if (route == std::end(kRoutes)) throw Refusal{NotFound, "no such path"};
    if (route->method != request.method) throw Refusal{WrongMethod, fmt::format("this path takes {}", route->method)};

    if (route->access == Access::Player) {
        // The token is checked before the body is parsed, so a caller without a valid one gets a
        // 401 whatever the body holds.
        const auto player = call.store.TokenOwner(Token::Player, request.token, request.now);
        if (!player) throw Refusal{Unauthorized, "the access token is missing, unknown or has expired"};
        call.player = *player;
    }
    if (!request.body.empty()) {
        // With exceptions turned off, malformed text gives a discarded value. That is not an
        // object either, so the next line refuses both broken JSON and other kinds such as arrays.
        call.body = Json::parse(request.body, nullptr, false);
        if (!call.body.is_object()) throw Refusal{BadRequest, "the body must be a JSON object"};
    }
    // Handlers act on the token's player alone; naming anyone else is refused rather than quietly redirected.
    if (route->access == Access::Player && call.body.contains("playerId") &&
        call.Text("playerId", kIdLength) != call.player) {
        throw Refusal{Forbidden, "a player may only act on their own account"};
    }
    return route->answer(call);
}

}  // namespace

ApiReply ApiReply::Error(int status, const std::string& message) {
    // The message goes through the JSON writer, so quotes in it are escaped.
    return {status, Serialise({{"error", message}})};
}

ApiReply AnswerRequest(const ApiRequest& request, const ServerConfig& config, PlayerStore& store,
                       RequestLimits* limits) {
    // Catches refusals alone: an error from the store is no fault of the client and must not
    // become a 4xx.
    try {
        Call call{request, config, store};
        call.limits = limits;
        return {Ok, Dispatch(call)};
    } catch (const Refusal& refusal) {
        ApiReply reply = ApiReply::Error(refusal.status, refusal.message);
        reply.retryAfter = refusal.retryAfter;
        return reply;
    }
}

}  // namespace vantry
