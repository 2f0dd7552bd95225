/*
 * Turns YAML text into a tree of nodes and reads typed values out of it. Parse loads the text,
 * then Builder copies the parser's tree depth first, checking size, nesting and keys on the way,
 * so that each map in a finished tree has plain and unique keys. The readers check a node's kind
 * before they give its content, and they build on each other: booleans and numbers go through
 * Text, lookups through Entries. Malformed text and wrong content both end as an AssetError with a
 * file and line.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/errors.h"

namespace vantry {

// Shared by all copies of a node. The references and spans that the readers return point into it,
// so they last only while some copy still holds it.
struct Node::Data {
    YAML::NodeType::value type = YAML::NodeType::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    std::string text;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

/// Copies the parser's tree, within limits: aliases can make a short text endless or enormous.
struct Node::Builder {
    static constexpr int kDeepest = 100;
    static constexpr int kMostNodes = 1'000'000;

    std::shared_ptr<const std::string> file;
    // Counts visits, not distinct nodes: an alias used ten times adds its whole subtree ten times.
    int count = 0;

    Node Build(const YAML::Node& source, int line, int depth) {
        const auto data = std::make_shared<Data>();
        data->type = source.Type();
        data->file = file;
        data->line = line + 1;
        Node node;
        // The node shares the data while it is still being filled, which lets Find below see the
        // entries added so far.
        node.data_ = data;
        // Checked before any child is visited, as this is what ends an alias that contains itself.
        // The root has depth 0, so depth 100 still passes and 101 fails.
        if (depth > kDeepest || ++count > kMostNodes) node.Fail("the document is nested too deeply or too large");

        if (source.IsScalar()) data->text = source.Scalar();
        if (source.IsSequence()) {
            for (const auto& item : source) data->items.push_back(Build(item, item.Mark().line, depth + 1));
        }
        if (source.IsMap()) {
            for (const auto& entry : source) {
                // A value takes the line of its key, so that an error about an empty value or a
                // nested block points at the key.
                Node value = Build(entry.second, entry.first.Mark().line, depth + 1);
                if (!entry.first.IsScalar()) value.Fail("a key must be plain text");
                const std::string& key = entry.first.Scalar();
                if (node.Find(key)) value.Fail(fmt::format("'{}' is given twice", key));
                data->entries.push_back({key, std::move(value)});
            }
        }
        return node;
    }
};

namespace {

template <class T>
bool ParseWhole(std::string_view text, T& value) {
    // from_chars reads a minus sign but refuses a plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" yields 12 but stops at the "p", so it is refused.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Node Node::Parse(const std::string& text, std::string file) {
    Builder builder{std::make_shared<const std::string>(std::move(file))};
    try {
        return builder.Build(YAML::Load(text), 0, 0);
    } catch (const YAML::Exception& error) {
        // The parser counts lines from zero.
        throw AssetError(fmt::format("{}:{}: {}", *builder.file, error.mark.line + 1, error.msg));
    }
}

bool Node::IsNull() const {
    return !data_ || data_->type == YAML::NodeType::Null;
}
bool Node::IsScalar() const {
    return data_ && data_->type == YAML::NodeType::Scalar;
}
bool Node::IsList() const {
    return data_ && data_->type == YAML::NodeType::Sequence;
}
bool Node::IsMap() const {
    return data_ && data_->type == YAML::NodeType::Map;
}

const std::string& Node::Text() const {
    if (IsNull()) Fail("a value is missing (text that starts with '#' needs quotes)");
    if (!IsScalar()) Fail("expected a single value");
    return data_->text;
}

bool Node::Bool() const {
    if (Text() != "true" && Text() != "false") Fail(fmt::format("expected true or false, not '{}'", Text()));
    return Text() == "true";
}

long long Node::Integer() const {
    long long value = 0;
    if (!ParseWhole(Text(), value)) Fail(fmt::format("expected a whole number, not '{}'", Text()));
    return value;
}

double Node::Number() const {
    double value = 0;
    // The value must fit a float too: 1e39 is a fine double but becomes infinite as a float, so it
    // fails.
    if (!ParseWhole(Text(), value) || !std::isfinite(static_cast<float>(value))) {
        Fail(fmt::format("expected a number, not '{}'", Text()));
    }
    return value;
}

std::span<const Node> Node::Items() const {
    if (IsNull()) return {};
    if (!IsList()) Fail("expected a list");
    return data_->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (IsNull()) return {};
    if (!IsMap()) Fail("expected keys with values");
    return data_->entries;
}

const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries()) {
        if (entry.key == key) return &entry.value;
    }
    return nullptr;
}

const Node& Node::operator[](std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is missing", key));
    return *value;
}

void Node::AllowKeys(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Entries()) {
        // The value reports the error, not the map, so the message gives the line of the unknown
        // key.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown key '{}'", key));
    }
}

std::string Node::Where() const {
    return data_ ? fmt::format("{}:{}", *data_->file, data_->line) : "(nowhere)";
}

void Node::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace vantry
