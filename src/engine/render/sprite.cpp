/*
 * Resolves art names to shared sources and answers a Sprite's questions from them. One library
 * serves the whole process and keeps its sources in maps under a lock without ever removing one.
 * That is why a Sprite can be a bare pointer, and why two sprites of the same art compare equal.
 * Shapes stay in document units, and Bounds converts them to world units.
 */
#include "engine/render/sprite.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

#include "engine/core/assets.h"
#include "engine/core/errors.h"
#include "engine/render/sprite_source.h"
#include "engine/render/svg_document.h"

namespace vantry {
namespace {

/// Every piece of art named so far. Art never changes, so it is kept for the whole process.
class ArtLibrary {
public:
    /// Null if there is no such art.
    const SpriteSource* Find(std::string_view name) {
        // "ui/icons#coin" gives the id "coin" and the file art/ui/icons.svg. Without a '#', the id
        // is empty and the whole name is the path.
        const auto hash = name.find('#');
        const std::string id(hash == std::string_view::npos ? "" : name.substr(hash + 1));
        const bool bitmap = name.ends_with(".png");
        const std::filesystem::path file =
            bitmap && name.starts_with('/')
                ? std::filesystem::path(name)
                : Assets::PathOf(fmt::format("art/{}{}", name.substr(0, hash), bitmap ? "" : ".svg"));

        const std::scoped_lock lock(mutex_);
        // An unknown name leaves a null entry, which is tried again at the next call, so a file
        // that turns up later is found.
        std::unique_ptr<SpriteSource>& source = sources_[{file.string(), id}];
        if (source || !std::filesystem::is_regular_file(file)) return source.get();
        if (bitmap) {
            source = MakePngSource(std::string(name), file);
        } else {
            // A sheet is parsed once for all its sprites. It is built in place and map nodes do
            // not move, which matters because elements point to their parents and sources refer to
            // both document and element.
            const SvgDocument& document = documents_.try_emplace(file.string(), file).first->second;
            const SvgElement* element = hash == std::string_view::npos ? &document.Root() : document.Find(id);
            if (element) source = MakeSvgSource(std::string(name), document, *element);
        }
        return source.get();
    }

    const SpriteSource* Adopt(std::string png) {
        const std::scoped_lock lock(mutex_);
        // The bytes themselves are the key, so adopting the same image twice gives equal sprites.
        if (const auto known = adopted_.find(png); known != adopted_.end()) return known->second.get();
        auto source = MakePngSourceFromBytes(png);
        source->Shape();  // a bad image fails here, not when it is first drawn
        return adopted_.emplace(std::move(png), std::move(source)).first->second.get();
    }

private:
    std::mutex mutex_;
    std::map<std::string, std::unique_ptr<SpriteSource>> adopted_;
    std::map<std::string, SvgDocument> documents_;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<SpriteSource>> sources_;
};

ArtLibrary& Library() {
    // Built at first use, so that sprites made during static initialisation find it ready.
    static ArtLibrary library;
    return library;
}

}  // namespace

Sprite::Sprite(std::string_view name) {
    if (name.empty()) return;
    source_ = Library().Find(name);
    if (!source_) throw AssetError(fmt::format("there is no art named '{}'", name));
}

Sprite Sprite::FromPng(std::string bytes) {
    Sprite sprite;
    sprite.source_ = Library().Adopt(std::move(bytes));
    return sprite;
}

bool Sprite::Exists(std::string_view name) {
    // Finding art also creates its source, and a sheet that cannot be parsed throws here instead
    // of giving false.
    return Library().Find(name) != nullptr;
}

const std::string& Sprite::Name() const {
    // Static, because a reference to it is returned.
    static const std::string kNone;
    return source_ ? source_->Name() : kNone;
}

Vec2 Sprite::Size() const {
    return Shape().bounds.Size();
}

Rect Sprite::Bounds() const {
    const SpriteShape& shape = Shape();
    // Art 320 units wide with its pivot in the middle and a scale of 160 spans -1 to 1.
    return {(shape.bounds.min - shape.pivot) / shape.unitScale, (shape.bounds.max - shape.pivot) / shape.unitScale};
}

Rect Sprite::DocumentBounds() const {
    return Shape().bounds;
}

Vec2 Sprite::DocumentPivot() const {
    return Shape().pivot;
}

Borders Sprite::SliceBorders() const {
    return Shape().borders;
}

float Sprite::UnitScale() const {
    return Shape().unitScale;
}

const Picture& Sprite::Art() const {
    if (!source_) throw InvalidOperationError("the empty sprite has no art");
    return *source_;
}

const SpriteShape& Sprite::Shape() const {
    static const SpriteShape kNone;
    return source_ ? source_->Shape() : kNone;
}

void ReadField(const Node& node, Sprite& sprite) {
    // A null node gives the empty sprite, just as an empty name does.
    const std::string name = node.IsNull() ? "" : node.Text();
    try {
        sprite = Sprite(name);
    } catch (const AssetError& error) {
        node.Fail(error.what());
    }
}

}  // namespace vantry
