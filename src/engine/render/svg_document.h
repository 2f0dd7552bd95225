#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantry {

/// An element of an SVG document, or a run of text when `tag` is empty.
struct SvgElement {
    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<std::unique_ptr<SvgElement>> children;
    SvgElement* parent = nullptr;
    int line = 0;

    /// The attribute's value, or null.
    const std::string* Attribute(std::string_view name) const;
};

/// The element tree of an SVG file, from which single elements are cut as small documents of their own.
/// Rasterising such an excerpt costs time and memory in proportion to the element, not to the sheet it is on.
class SvgDocument {
public:
    /// Throws, naming file and line, if the file cannot be read or is malformed.
    explicit SvgDocument(std::filesystem::path file);

    const SvgElement& Root() const { return *top_.children.front(); }
    /// The element with that id, or null.
    const SvgElement* Find(std::string_view id) const;

    /// Markup that shows only `element`, where it stands in the document, with all that it refers to.
    /// It shows even if it is hidden or among the definitions.
    std::string Excerpt(const SvgElement& element) const;

    /// Throws an error that names this file and the element's line.
    [[noreturn]] void Fail(const SvgElement& element, std::string_view problem) const;

private:
    void Index(const SvgElement& element);

    std::filesystem::path file_;
    SvgElement top_;
    std::map<std::string, const SvgElement*, std::less<>> ids_;
    std::vector<const SvgElement*> styles_;
};

}  // namespace vantry
