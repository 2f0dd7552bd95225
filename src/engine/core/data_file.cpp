/*
 * Reads and replaces small text files in the run's data folder, and leaves the disk alone when no
 * folder is set.
 */
#include "engine/core/data_file.h"

#include <fstream>
#include <sstream>

#include "engine/core/environment.h"
#include "engine/core/log.h"
#include "engine/core/service.h"

namespace vantry {

std::string ReadDataFile(const std::string& name) {
    const auto& folder = Service<Environment>().dataDir;
    if (folder.empty()) return "";
    std::ostringstream text;
    // A missing file inserts no characters, so the result stays empty.
    text << std::ifstream(folder / name).rdbuf();
    return std::move(text).str();
}

void ReplaceDataFile(const std::string& name, const std::string& text) {
    const auto& folder = Service<Environment>().dataDir;
    if (folder.empty()) return;
    const auto draft = folder / (name + ".new");
    std::ofstream stream(draft);
    stream << text << '\n';
    // Closing flushes, so a late write error shows in `stream` before the rename can replace the
    // old file.
    stream.close();
    std::error_code error;
    if (stream) std::filesystem::rename(draft, folder / name, error);
    if (!stream || error) Log::Warning("cannot write {}", (folder / name).string());
}

}  // namespace vantry
