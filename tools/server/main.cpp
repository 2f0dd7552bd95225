/*
 * Runs the online services as one process until it is told to stop. The command line gives the
 * database, the address and an optional configuration file; the address and the configuration are
 * read before the server starts, so an error in either ends the program first. The main thread
 * then only waits for a stop signal, and leaving the function destroys the server. Errors end as
 * one line on stderr and a failing exit status.
 */
#include "app/command_line.h"
#include "server/server.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <charconv>
#include <csignal>
#include <cstdint>

namespace {

struct Address {
    std::string host;
    std::uint16_t port = 0;
};

Address ParseAddress(const std::string& text) {
    // The last colon divides host and port, since an IPv6 host has colons of its own: "[::1]:80"
    // gives the host "::1" and port 80.
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos && colon > 0) {
        Address address{text.substr(0, colon)};
        if (address.host.starts_with('[') && address.host.ends_with(']')) {
            address.host = address.host.substr(1, address.host.size() - 2);
        }
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + colon + 1, end, address.port);
        // The port must be the whole rest of the text and fit 16 bits, so "80x", "65536" and an
        // empty port are refused. "[]:80" fails by its empty host.
        if (parsed.ec == std::errc() && parsed.ptr == end && !address.host.empty()) return address;
    }
    throw std::runtime_error(fmt::format("--listen: '{}' is not HOST:PORT", text));
}

void ServeUntilStopped(const std::string& database, const std::string& listen, const std::string& configFile) {
    const Address address = ParseAddress(listen);
    auto config = configFile.empty() ? vantry::ServerConfig() : vantry::ServerConfig::Load(configFile);

    // Blocked before the server's threads exist, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const vantry::Server server(database, std::move(config), address.host, address.port);
    fmt::print("listening on {}\n", server.Url());
    // Output to a pipe or a file is buffered, and the wait below would hold this line back from a
    // program that reads it.
    std::fflush(stdout);

    int received = 0;
    // Either signal ends the wait in the same way; which one came is not used.
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Vantry's online services: leaderboards, cloud backup, accounts and remote configuration.");
    cli.set_version_flag("--version", "vantry-server " VANTRY_VERSION);
    std::string database;
    std::string listen;
    std::string configFile;
    using vantry::CommandLine::NotEmpty;
    cli.add_option("--db", database, "The database: a file, created when missing, or a postgresql:// address")
        ->type_name("FILE|URL")
        ->required()
        ->check(NotEmpty());
    cli.add_option("--listen", listen, "The address to serve; port 0 takes a free one")
        ->type_name("HOST:PORT")
        ->required();
    cli.add_option("--config", configFile, "Remote values and country (see docs/server.md)")
        ->type_name("FILE")
        ->check(NotEmpty());

    try {
        vantry::CommandLine::Parse(cli, argc, argv);
        ServeUntilStopped(database, listen, configFile);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        return cli.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantry-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
