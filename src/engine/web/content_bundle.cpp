/*
 * Checks and parses bundles, and keeps their text on disk behind a heading of name and hash.
 * `Find` reads back what `Store` wrote and returns it only if the heading matches and the text
 * still passes the constructor's checks.
 */
#include "engine/web/content_bundle.h"

#include <fmt/core.h>

#include "engine/core/data_file.h"
#include "engine/core/errors.h"

namespace vantry {
namespace {

// The reflected CRC-32 that zlib also computes, one bit at a time: "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::string_view bytes) {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    constexpr int kBitsPerByte = 8;
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < kBitsPerByte; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return ~crc;
}

/// The name comes from outside, so it is never part of the path.
std::string FileOf(const CachedBundle& edition) {
    // The hash is left out, so a new edition overwrites the old one. Names with equal checksums
    // share a file too, and the heading tells them apart.
    return fmt::format("bundle-{:08x}.cache", Crc32(edition.name));
}

std::string HeadingOf(const CachedBundle& edition) {
    return fmt::format("{}\n{}\n", edition.name, edition.hash);
}

}  // namespace

ContentBundle::ContentBundle(const std::string& text, std::uint32_t crc) {
    if (crc != 0 && Crc32(text) != crc) throw AssetError("content bundle: the checksum does not match");
    documents_ = Node::Parse(text, "content bundle");
    if (!documents_.IsMap()) documents_.Fail("expected a map of documents");
}

std::optional<ContentBundle> ContentCache::Find(const CachedBundle& edition, std::uint32_t crc) {
    std::string stored = ReadDataFile(FileOf(edition));
    if (stored.ends_with('\n')) stored.pop_back();  // added when the file was written
    const std::string heading = HeadingOf(edition);
    if (!stored.starts_with(heading)) return std::nullopt;
    try {
        return ContentBundle(stored.substr(heading.size()), crc);
    } catch (const AssetError&) {
        return std::nullopt;
    }
}

void ContentCache::Store(const CachedBundle& edition, const std::string& text) {
    ReplaceDataFile(FileOf(edition), HeadingOf(edition) + text);
}

}  // namespace vantry
