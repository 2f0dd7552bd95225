#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantry {

/// One value of an authored YAML document: nothing, a scalar, a list or a map. It is immutable, cheap to copy, and
/// knows where it was written: whatever asks it for the wrong thing gets an `AssetError` with the file and line.
class Node {
public:
    struct Entry;

    /// Nothing, written nowhere.
    Node() = default;

    /// Reads YAML text; `file` names it in errors.
    static Node Parse(const std::string& text, std::string file);

    /// Absent, or written with no value. It reads as an empty list and an empty map.
    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool Bool() const;
    long long Integer() const;
    /// A finite number.
    double Number() const;

    std::span<const Node> Items() const;
    /// A map's entries, in the order written.
    std::span<const Entry> Entries() const;

    /// The value under `key`, or null.
    const Node* Find(std::string_view key) const;
    /// The value under a key that must be there.
    const Node& operator[](std::string_view key) const;
    /// Fails at the first key of this map that is not listed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    struct Builder;
    std::shared_ptr<const Data> data_;
};

struct Node::Entry {
    std::string key;
    Node value;
};

}  // namespace vantry
