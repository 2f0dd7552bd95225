#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace vantry {

/// A local file of one-line records that never outgrows its limit: the oldest records give way.
///
/// Half of the limit is the file being written, and half its predecessor, whose name ends in ".old".
class Journal {
public:
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;

    /// A journal called `fileName` in `folder`; with an empty folder it lives in memory only.
    Journal(const std::filesystem::path& folder, const std::string& fileName, std::size_t maxBytes = kDefaultMaxBytes);

    /// Adds a record, which must hold no line break. A failure is logged and the record dropped.
    void Append(const std::string& record);

    /// The records still held, oldest first, those of earlier runs included.
    std::vector<std::string> Read() const;

private:
    void AppendInMemory(const std::string& record);
    void AppendToFile(const std::string& record);
    std::filesystem::path OldPath() const;

    std::filesystem::path path_;
    std::size_t maxBytes_;
    std::deque<std::string> memory_;
    std::size_t memoryBytes_ = 0;
};

}  // namespace vantry
