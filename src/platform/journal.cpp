/*
 * Keeps a bounded run of text records in memory or in a pair of files, as the path set at
 * construction decides. Memory sheds its oldest records one by one, while a full file is renamed
 * over its predecessor and begun afresh. Reading takes the predecessor first, which keeps the
 * order.
 */
#include "platform/journal.h"

#include <fstream>
#include <system_error>

#include "engine/core/log.h"

namespace vantry {

namespace fs = std::filesystem;

Journal::Journal(const fs::path& folder, const std::string& fileName, std::size_t maxBytes)
    : path_(folder.empty() ? fs::path() : folder / fileName), maxBytes_(maxBytes) {}

void Journal::Append(const std::string& record) {
    if (path_.empty()) {
        AppendInMemory(record);
    } else {
        AppendToFile(record);
    }
}

void Journal::AppendInMemory(const std::string& record) {
    memory_.push_back(record);
    memoryBytes_ += record.size();
    // A record larger than the whole limit pushes out everything, itself included; the count is
    // then 0, so the loop stops before touching an empty deque.
    while (memoryBytes_ > maxBytes_) {
        memoryBytes_ -= memory_.front().size();
        memory_.pop_front();
    }
}

void Journal::AppendToFile(const std::string& record) {
    std::error_code error;
    const auto size = fs::file_size(path_, error);
    // A file that does not exist yet sets the error and skips this. With a limit of 100, a file of
    // 40 bytes still takes a record of 9 (40 + 9 + 1 = 50), but one of 10 sets it aside.
    if (!error && size + record.size() + 1 > maxBytes_ / 2) {
        fs::rename(path_, OldPath(), error);
        if (error) {
            Log::Warning("cannot set {} aside: {}", path_.string(), error.message());
            return;
        }
    }
    std::ofstream file(path_, std::ios::app);
    if (!(file << record << '\n' << std::flush)) Log::Warning("cannot write to {}", path_.string());
}

std::vector<std::string> Journal::Read() const {
    if (path_.empty()) return {memory_.begin(), memory_.end()};
    std::vector<std::string> records;
    for (const fs::path& path : {OldPath(), path_}) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) records.push_back(line);
    }
    return records;
}

fs::path Journal::OldPath() const {
    return path_.string() + ".old";
}

}  // namespace vantry
