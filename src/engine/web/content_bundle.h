#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace vantry {

/// Authored documents that travel as one file: a YAML map from each asset's name to its document.
class ContentBundle {
public:
    ContentBundle() = default;

    /// A text that is no bundle, or whose CRC-32 is not `crc`, is an `AssetError`. A `crc` of 0 is not checked.
    ContentBundle(const std::string& text, std::uint32_t crc);

    /// A name that is not in the bundle is an `AssetError`.
    const Node& Document(std::string_view name) const { return documents_[name]; }

private:
    Node documents_;
};

/// Names one edition of a bundle in the content cache.
struct CachedBundle {
    std::string name;
    std::string hash;
};

/// Keeps the latest edition of each downloaded bundle in the data folder.
namespace ContentCache {

/// Nothing when that edition is not there, or has been damaged.
std::optional<ContentBundle> Find(const CachedBundle& edition, std::uint32_t crc);
void Store(const CachedBundle& edition, const std::string& text);

}  // namespace ContentCache

}  // namespace vantry
