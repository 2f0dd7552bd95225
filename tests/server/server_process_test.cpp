#include <csignal>
#include <cstdio>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "server/server.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using Json = nlohmann::json;

/// The `vantry-server` program on a free loopback port. It ends as a crash would end it.
class ServerProcess {
public:
    explicit ServerProcess(const std::filesystem::path& database) {
        const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vantry-server";
        const std::string command =
            fmt::format("echo $$; exec '{}' --db '{}' --listen 127.0.0.1:0", program.string(), database.string());
        output_ = popen(command.c_str(), "r");
        if (std::fscanf(output_, "%d listening on http://127.0.0.1:%d", &id_, &port_) != 2) {
            throw std::runtime_error("the server did not start");
        }
    }
    ~ServerProcess() {
        kill(id_, SIGKILL);
        pclose(output_);
    }

    Json Post(const std::string& path, const Json& body, const std::string& token = "") const {
        httplib::Client client("127.0.0.1", port_);
        const auto reply = client.Post(path, {{"Authorization", "Bearer " + token}}, body.dump(), "application/json");
        return Json::parse(reply ? reply->body : "");
    }

private:
    std::FILE* output_ = nullptr;
    int id_ = 0;
    int port_ = 0;
};

TEST(ServerProcessTest, AnAcknowledgedBackupSurvivesAKill) {
    const TempFolder folder;
    std::optional<ServerProcess> server(folder.Path() / "server.db");
    const std::string token = server->Post("/login/custom", {{"customId", "ann"}})["token"];
    for (const char* save : {"first", "second"}) {
        const Json data{{"data_part1", save}, {"data_part2", save}};
        ASSERT_EQ(server->Post("/player/data/write", {{"data", data}}, token)["ok"], true);
        server.emplace(folder.Path() / "server.db");
        EXPECT_EQ(server->Post("/player/data/read", Json::object(), token)["data"], data);
    }
}

TEST(ServerTest, RefusesBodiesThatItCannotBound) {
    const Server server(":memory:", {});
    httplib::Client client(server.Url());
    const auto statusOf = [&](const httplib::Headers& headers, const std::string& body) {
        const auto reply = client.Post("/login/custom", headers, body, "application/json");
        return reply && Json::parse(reply->body).contains("error") ? reply->status : 0;
    };
    EXPECT_EQ(statusOf({}, std::string(300'000, ' ')), 413);
    EXPECT_EQ(statusOf({{"Transfer-Encoding", "chunked"}}, ""), 411);
    EXPECT_EQ(statusOf({{"Content-Encoding", "gzip"}}, ""), 415);
}

TEST(ServerTest, SaysWhatIsWrongWithItsSetUp) {
    using testing::HasSubstr;
    using testing::ThrowsMessage;
    const TempFolder folder;
    const std::pair<std::string, std::string> mistakes[] = {
        {"country: GB\nremot: {A: 1}\n", "typo.yaml:2: unknown setting"},
        {"country: GB\ntitleId: a\ncountry: FR\n", "typo.yaml:3: 'country' is given twice"},
        {"remote:\n  A: 1\n  A: 2\n", "typo.yaml:3: 'A' is given twice"},
    };
    for (const auto& [text, message] : mistakes) {
        folder.Write("typo.yaml", text);
        EXPECT_THAT([&] { ServerConfig::Load(folder.Path() / "typo.yaml"); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
    EXPECT_THAT([&] { Server(folder.Path() / "typo.yaml", {}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("not a database")));

    const Server first(":memory:", {});
    const int port = std::stoi(first.Url().substr(first.Url().rfind(':') + 1));
    EXPECT_THAT([&] { Server(":memory:", {}, "127.0.0.1", port); },
                ThrowsMessage<std::runtime_error>(
                    HasSubstr(fmt::format("cannot listen on 127.0.0.1:{}: Address already in use", port))));
}

}  // namespace
}  // namespace vantry
