#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.h"

namespace vantry {

/// Where textures live: the display's, or a test's.
class TextureStore {
public:
    virtual ~TextureStore() = default;

    /// Makes a texture with undefined contents and returns its id, which is never zero.
    virtual int Create(int width, int height) = 0;
    virtual void Upload(int texture, int x, int y, const Bitmap& bitmap) = 0;
    virtual void Release(int texture) = 0;
};

/// Where a picture lies in a texture.
struct AtlasRegion {
    int texture = 0;
    Vec2 origin{};  ///< The texture coordinates of the bottom left.
    Vec2 span{};    ///< From there to the top right.
    Vec2 margin{};  ///< The clear border around the picture, as a fraction of its size.
};

/// Rasterises pictures at the size they are shown at and keeps them in textures.
///
/// Small pictures share pages and large ones get a texture each. Once the textures exceed the budget, those unused
/// the longest are dropped, and whatever was on them is rasterised again when next needed.
class Atlas {
public:
    static constexpr std::size_t kDefaultBudget = std::size_t{56} << 20;

    explicit Atlas(TextureStore& store, std::size_t budget = kDefaultBudget) : store_(store), budget_(budget) {}

    /// Starts a frame; regions of earlier frames are void. While something zooms, a frame makes do with the
    /// resolutions at hand, unless it is `exact`.
    void BeginFrame(bool exact);
    /// The picture at a resolution fit for `scale` screen pixels per picture unit.
    AtlasRegion Find(const Picture& picture, float scale);
    /// A white region, on the `preferred` texture if that has one, so that plain colour does not break a batch.
    AtlasRegion White(int preferred);
    /// A bitmap that its owner makes anew every frame, in a texture of the owner's own, which the next call may fill
    /// with the next one. The texture is let go at the start of the first frame that did not use it.
    AtlasRegion Stream(const void* owner, const Bitmap& bitmap);

    std::size_t TextureBytes() const;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        int width = 0;
        int height = 0;
        bool shared = false;
        std::vector<Shelf> shelves;
        std::int64_t lastUsed = 0;
    };
    /// One resolution of a picture, rasterised or only wished for.
    struct Version {
        int level = 0;
        std::optional<AtlasRegion> region;
        std::int64_t wantedSince = 0;
        std::int64_t lastWanted = 0;
    };
    struct Spot {
        int texture = 0;
        int x = 0;
        int y = 0;
    };

    Version& Want(std::vector<Version>& versions, int level) const;
    AtlasRegion Rasterise(const Picture& picture, int level);
    Spot Allocate(int width, int height);
    static std::optional<Spot> Place(int texture, Page& page, int width, int height);
    int AddPage(int width, int height, bool shared);
    void Trim();
    void EndStreams();
    AtlasRegion Use(const AtlasRegion& region);

    TextureStore& store_;
    std::size_t budget_;
    std::map<int, Page> pages_;
    std::unordered_map<const Picture*, std::vector<Version>> pictures_;
    std::unordered_map<const void*, int> streams_;
    std::int64_t frame_ = 0;
    bool exact_ = true;
    int refinementsLeft_ = 0;
};

}  // namespace vantry
