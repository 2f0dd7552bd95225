/*
 * Turns a string into a flat list of characters that carry their own scale, bold flag and colour.
 * ParseText walks the text from the front, offers bracketed runs to OpenTags and otherwise stamps
 * the next character with the tags open at that moment. Colours and sizes nest on stacks, while
 * bold is a plain switch.
 */
#include "engine/render/rich_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/utf8.h"

namespace vantry {
namespace {

// Text that starts with no number leaves `value` at 0 and is refused with the negative ones. At
// size 20, both "30" and "150%" give 1.5.
std::optional<float> ParseScale(std::string_view text, float size) {
    float value = 0;
    const std::string_view unit(std::from_chars(text.begin(), text.end(), value).ptr, text.end());
    if (!std::isfinite(value) || value <= 0 || !(unit.empty() || unit == "%")) return std::nullopt;
    return value / (unit.empty() ? size : 100);
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    explicit OpenTags(float size) : size_(size) {}

    /// Returns false if it is not a tag.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSize = "size=";
        if (tag.starts_with(kColor)) return Push(colors_, Color::Parse(tag.substr(kColor.size())));
        if (tag.starts_with(kSize)) return Push(scales_, ParseScale(tag.substr(kSize.size()), size_));
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(scales_);
        if (tag != "b" && tag != "/b") return false;
        bold_ = tag == "b";
        return true;
    }

    StyledCharacter Style(char32_t code) const {
        return {code, scales_.empty() ? 1 : scales_.back(), bold_,
                colors_.empty() ? std::nullopt : std::optional(colors_.back())};
    }

private:
    template <typename T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        // A value that did not parse makes Apply return false, so the tag shows as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is still swallowed.
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    float size_;
    bool bold_ = false;
    std::vector<Color> colors_;
    std::vector<float> scales_;
};

}  // namespace

std::vector<StyledCharacter> ParseText(std::string_view text, bool rich, float size) {
    std::vector<StyledCharacter> characters;
    OpenTags tags(size);
    while (!text.empty()) {
        const auto close = rich && text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && tags.Apply(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // A refused tag loses just its '<' here, so "<<b>" yields one '<' and then obeys the
            // "<b>".
            characters.push_back(tags.Style(TakeCharacter(text)));
        }
    }
    return characters;
}

}  // namespace vantry
