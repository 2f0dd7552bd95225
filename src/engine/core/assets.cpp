/*
 * Turns the name of an asset into a path, its text, a parsed tree or a list of names. Reading goes
 * from Document through ReadText to PathOf, which tries the overlays and then the root, so a file
 * in an overlay hides its namesake below. The overlay list is shared state: a folder affects only
 * the lookups made after it was added. FindSystemData stands apart and searches the system's
 * folders instead.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/core/service.h"

namespace vantry::Assets {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> overlays;
const ResetEachRun reset{overlays};

/// An installed program finds them where the install put them; one in the build folder, in the checkout above it.
fs::path FindRoot() {
    // The link leads to the running program whatever the working directory is. Without an
    // installed folder, /work/build/game gives /work/assets.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (programs / VANTRY_INSTALLED_ASSETS).lexically_normal();
    return fs::exists(installed) ? installed : programs.parent_path() / "assets";
}

}  // namespace

const fs::path& Root() {
    static const fs::path root = FindRoot();
    return root;
}

void Overlay(fs::path folder) {
    // The newest overlay goes first, so it wins over earlier ones.
    overlays.insert(overlays.begin(), std::move(folder));
}

std::optional<fs::path> FindSystemData(std::string_view file) {
    const char* listed = std::getenv("XDG_DATA_DIRS");
    std::string_view folders = listed && *listed ? listed : "/usr/local/share:/usr/share";
    std::error_code ignored;
    while (!folders.empty()) {
        // Without a further colon the rest is one folder: "/a:/b" yields "/a", then "/b", and the
        // emptied text ends the loop.
        const std::size_t colon = std::min(folders.find(':'), folders.size());
        const fs::path folder(folders.substr(0, colon));
        folders.remove_prefix(std::min(colon + 1, folders.size()));
        // The folders are named by absolute paths; a relative one is not trusted.
        if (folder.is_absolute() && fs::exists(folder / file, ignored)) return folder / file;
    }
    return std::nullopt;
}

fs::path PathOf(std::string_view file) {
    const fs::path relative = fs::path(file).lexically_normal();
    // Checked after normalising, so "levels/../a" passes as "a", while "levels/../../a" becomes
    // "../a" and is refused.
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        throw AssetError(fmt::format("'{}' is not the name of an asset", file));
    }
    std::error_code ignored;
    for (const fs::path& overlay : overlays) {
        if (fs::exists(overlay / relative, ignored)) return overlay / relative;
    }
    return Root() / relative;
}

bool Exists(std::string_view file) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(file), ignored);
}

std::string ReadText(std::string_view file) {
    std::ifstream stream(PathOf(file), std::ios::binary);
    // A directory can open as a stream on Linux, so Exists also asks for a regular file.
    if (!stream || !Exists(file)) throw AssetError(fmt::format("assets/{}: no such file", file));
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

Node Document(std::string_view name) {
    struct Parsed {
        std::size_t textHash;
        Node node;
    };
    static std::mutex mutex;
    static std::map<std::string, Parsed> cache;

    // Reading costs little beside parsing, so the text itself tells whether the cached tree still holds.
    const std::string file = fmt::format("{}.yaml", name);
    const std::string text = ReadText(file);
    const std::size_t textHash = std::hash<std::string>()(text);

    const std::scoped_lock lock(mutex);
    const auto cached = cache.find(file);
    if (cached != cache.end() && cached->second.textHash == textHash) return cached->second.node;
    // Parsing comes before the insertion, so a parse that throws leaves the older entry in place.
    return cache.insert_or_assign(file, Parsed{textHash, Node::Parse(text, "assets/" + file)}).first->second.node;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<fs::path> roots = overlays;
    roots.push_back(Root());
    std::set<std::string> names;
    for (const fs::path& root : roots) {
        std::error_code absent;
        // With the error code, a root that lacks the folder gives an empty range instead of an
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, absent)) {
            if (entry.path().extension() != extension) continue;
            // Relative to the root, not to `folder`, so the names suit Document; the set merges
            // files present in several roots.
            names.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace vantry::Assets
