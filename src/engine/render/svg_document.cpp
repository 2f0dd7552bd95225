/*
 * Reads an SVG file into a tree with GLib's markup parser and writes single elements back out as
 * markup. While parsing, a pointer to the innermost open element moves down in OnStart and up in
 * OnEnd. Index then records ids and style sheets, which Excerpt uses to gather what an element
 * depends on. The tree hangs under `top_`, whose empty tag marks the end of a walk upwards.
 */
#include "engine/render/svg_document.h"

#include <fmt/format.h>
#include <glib.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/errors.h"

namespace vantry {
namespace {

SvgElement& AddChild(SvgElement& parent) {
    // Children are held by pointer, so their addresses survive growth of the vector. Parent links,
    // `ids_` and `styles_` rely on that.
    SvgElement& child = *parent.children.emplace_back(std::make_unique<SvgElement>());
    child.parent = &parent;
    return child;
}

void OnStart(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* state,
             GError**) {
    // A reference to the constructor's own variable, so moving it here is seen by the next
    // callback.
    SvgElement*& open = *static_cast<SvgElement**>(state);
    open = &AddChild(*open);
    open->tag = tag;
    g_markup_parse_context_get_position(context, &open->line, nullptr);
    for (int i = 0; names[i] != nullptr; ++i) open->attributes.emplace_back(names[i], values[i]);
}

void OnEnd(GMarkupParseContext*, const char*, void* state, GError**) {
    SvgElement*& open = *static_cast<SvgElement**>(state);
    open = open->parent;
}

void OnText(GMarkupParseContext*, const char* text, gsize length, void* state, GError**) {
    SvgElement& open = **static_cast<SvgElement**>(state);
    // Text elsewhere, such as the white space between shapes, is dropped.
    const bool holdsText = open.tag == "style" || open.tag == "text" || open.tag == "tspan" || open.tag == "textPath";
    if (holdsText) AddChild(open).text.assign(text, length);
}

// The parser has already resolved entities, so they must be put back: "a &lt; b" is stored as "a <
// b".
void AppendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '"') {
            out += "&quot;";
        } else {
            out += c;
        }
    }
}

void AppendAttributes(std::string& out, const SvgElement& element, bool reveal) {
    for (const auto& [name, value] : element.attributes) {
        const bool placesDocument = name == "viewBox" || name == "width" || name == "height";
        // Without `display` a hidden element shows. An svg element is about to become a group,
        // where its view box and size have no place.
        if (reveal && (name == "display" || (element.tag == "svg" && placesDocument))) continue;
        out += ' ' + name + "=\"";
        AppendEscaped(out, value);
        out += '"';
    }
}

void AppendElement(std::string& out, const SvgElement& element, bool reveal) {
    if (element.tag.empty()) return AppendEscaped(out, element.text);
    // A group sets up no viewport of its own, so the coordinates inside keep their meaning.
    const std::string tag = reveal && element.tag == "svg" ? "g" : element.tag;
    out += '<' + tag;
    AppendAttributes(out, element, reveal);
    out += '>';
    // Children are not revealed: a part hidden within the element stays hidden.
    for (const auto& child : element.children) AppendElement(out, *child, false);
    out += "</" + tag + '>';
}

/// Opens a plain group for each ancestor, so that their transforms and styles still apply.
int OpenAncestors(std::string& out, const SvgElement& element) {
    if (element.parent->tag.empty()) return 0;
    // Recursing before writing puts the outermost group first. For a path in a group under the
    // root, two groups are opened.
    const int opened = OpenAncestors(out, *element.parent);
    out += "<g";
    AppendAttributes(out, *element.parent, true);
    out += '>';
    return opened + 1;
}

}  // namespace

const std::string* SvgElement::Attribute(std::string_view name) const {
    for (const auto& [key, value] : attributes) {
        if (key == name) return &value;
    }
    return nullptr;
}

SvgDocument::SvgDocument(std::filesystem::path file) : file_(std::move(file)) {
    std::ifstream stream(file_);
    if (!stream) throw AssetError(fmt::format("{}: cannot be read", file_.string()));
    std::ostringstream contents;
    contents << stream.rdbuf();
    const std::string markup = contents.str();

    const GMarkupParser parser{OnStart, OnEnd, OnText, nullptr, nullptr};
    SvgElement* open = &top_;
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr), g_markup_parse_context_free);
    GError* error = nullptr;
    // The second call reports a document that ends with elements still open.
    if (!g_markup_parse_context_parse(context.get(), markup.data(), std::ssize(markup), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error)) {
        const std::string problem = error->message;
        g_error_free(error);
        // There may be no element to blame, so `top_` carries the line for the message.
        g_markup_parse_context_get_position(context.get(), &top_.line, nullptr);
        Fail(top_, problem);
    }
    // Root takes the first child, so the check for emptiness must come first.
    if (top_.children.empty() || Root().tag != "svg") Fail(top_, "not an SVG document");
    Index(Root());
}

void SvgDocument::Index(const SvgElement& element) {
    if (element.tag == "style") styles_.push_back(&element);
    const std::string* id = element.Attribute("id");
    // References could not tell two elements with one id apart, so a duplicate fails the whole
    // document.
    if (id && !ids_.emplace(*id, &element).second) Fail(element, fmt::format("the id '{}' is used twice", *id));
    for (const auto& child : element.children) Index(*child);
}

const SvgElement* SvgDocument::Find(std::string_view id) const {
    const auto found = ids_.find(id);
    return found == ids_.end() ? nullptr : found->second;
}

std::string SvgDocument::Excerpt(const SvgElement& element) const {
    std::string out;
    const int ancestors = OpenAncestors(out, element);
    AppendElement(out, element, true);
    for (int i = 0; i < ancestors; ++i) out += "</g>";
    // The whole document already holds its styles and definitions.
    if (&element == &Root()) return out;

    out += "<defs>";
    // Style sheets select by class or tag and not through a '#' reference, so they are all copied.
    for (const SvgElement* style : styles_) AppendElement(out, *style, false);
    // Definitions are appended to the text being scanned, so what they refer to is found in turn.
    std::set<const SvgElement*> copied;
    // In "url(#fade)" this finds "fade". Colours such as "#ffcc00" are looked up as well and
    // normally match no id. Positions are indices, because appending may move the string's
    // storage.
    for (auto hash = out.find('#'); hash != std::string::npos; hash = out.find('#', hash + 1)) {
        const auto end = out.find_first_of("\"')& ;", hash);
        const SvgElement* target = Find(std::string_view(out).substr(hash + 1, end - hash - 1));
        // Copying a target once at most also ends circular references.
        if (target && copied.insert(target).second) AppendElement(out, *target, false);
    }
    return out + "</defs>";
}

void SvgDocument::Fail(const SvgElement& element, std::string_view problem) const {
    throw AssetError(fmt::format("{}:{}: {}", file_.string(), element.line, problem));
}

}  // namespace vantry
