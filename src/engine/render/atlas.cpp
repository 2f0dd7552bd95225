/*
 * Turns a picture and its shown scale into a resolution level, rasterises it with a gutter, packs
 * it onto a shared page or one of its own, and returns texture coordinates. Find, White and Stream
 * end in Use, which stamps the page with the current frame; BeginFrame reads those stamps to
 * decide what to release. A version's region and a stream's entry both name a texture in pages_,
 * so dropping a page has to drop them too. BeginFrame comes before a frame's other calls, since it
 * advances the frame counter and renews the allowance of refinements.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <cmath>

namespace vantry {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSharedHeight = 640;
constexpr int kLargestSharedArea = 640 * 640;
constexpr int kGutter = 2;
constexpr int kWhiteSize = 4;
constexpr int kShelfStep = 8;
/// A streamed texture's sides are rounded up to this, so that a bitmap that grows a little does not need a new one.
constexpr int kStreamStep = 64;

constexpr float kSmallestSide = 16;
constexpr float kLargestSide = 4000;
constexpr float kLargestArea = 4e6f;
/// Small pictures are oversampled, which keeps them sharp when they fall between pixels.
constexpr float kOversampledSide = 320;
constexpr float kOversampling = 1.35f;
constexpr float kLargeSampling = 0.95f;

constexpr int kFramesToSettle = 8;
constexpr int kRefinementsPerFrame = 6;
/// A small picture this many levels too coarse is refined without waiting for its size to settle.
constexpr int kBlurredLevels = 3;

/// Resolutions come in levels, two to each doubling.
float ScaleOf(int level) {
    return std::exp2(static_cast<float>(level) / 2);
}

bool IsSmall(Vec2 size, float scale) {
    return size.x * size.y * scale * scale < kOversampledSide * kOversampledSide;
}

// Rounds the wanted resolution up to a level, then caps it; the cap wins even over the smallest
// side. A 2 by 1 picture at scale 100 counts as small, so it wants 135 pixels per unit; 2 *
// log2(135) is about 14.2, which gives level 15, or 181 pixels per unit. Its cap is level 20.
int LevelFor(Vec2 size, float scale) {
    const float longSide = std::max(size.x, size.y);
    const float wanted =
        std::max(kSmallestSide / longSide, scale * (IsSmall(size, scale) ? kOversampling : kLargeSampling));
    const float limit = std::min(kLargestSide / longSide, std::sqrt(kLargestArea / (size.x * size.y)));
    return static_cast<int>(std::min(std::ceil(2 * std::log2(wanted)), std::floor(2 * std::log2(limit))));
}

Bitmap WithGutter(const Bitmap& source, PictureEdge edge) {
    const auto inside = [edge](int at, int length) {
        // Adding kGutter lengths before taking the remainder keeps the dividend from going
        // negative: -2 becomes 8 in a row of 10 pixels, and 0 in a row of one.
        return edge == PictureEdge::Repeat ? (at + kGutter * length) % length : std::clamp(at, 0, length - 1);
    };
    Bitmap padded(source.width + 2 * kGutter, source.height + 2 * kGutter);
    for (int y = -kGutter; y < source.height + kGutter; ++y) {
        const int row = inside(y, source.height);
        if (edge == PictureEdge::Clear && row != y) continue;
        std::copy_n(source.pixels.begin() + row * source.width, source.width, &padded.At(kGutter, y + kGutter));
        if (edge == PictureEdge::Clear) continue;
        for (int i = 0; i < kGutter; ++i) {
            for (const int x : {-1 - i, source.width + i}) {
                padded.At(x + kGutter, y + kGutter) = source.At(inside(x, source.width), row);
            }
        }
    }
    return padded;
}

}  // namespace

void Atlas::BeginFrame(bool exact) {
    // Both calls compare page stamps with the number of the frame that has just ended, so they
    // come before the increment. After it, every stream would look unused and be released.
    EndStreams();
    Trim();
    ++frame_;
    exact_ = exact;
    refinementsLeft_ = kRefinementsPerFrame;
}

AtlasRegion Atlas::Find(const Picture& picture, float scale) {
    const Vec2 size = picture.Size();
    std::vector<Version>& versions = pictures_[&picture];
    Version& wanted = Want(versions, LevelFor(size, scale));
    if (wanted.region) return Use(*wanted.region);

    const Version* nearest = nullptr;
    const auto distance = [&](const Version& version) { return std::abs(version.level - wanted.level); };
    for (const Version& version : versions) {
        if (version.region && (!nearest || distance(version) < distance(*nearest))) nearest = &version;
    }
    if (nearest && !exact_) {
        const bool settled = frame_ - wanted.wantedSince >= kFramesToSettle;
        const bool blurred = wanted.level - nearest->level >= kBlurredLevels;
        if (!blurred && !(settled && refinementsLeft_ > 0)) return Use(*nearest->region);
        --refinementsLeft_;
    }
    wanted.region = Rasterise(picture, wanted.level);
    return Use(*wanted.region);
}

AtlasRegion Atlas::White(int preferred) {
    auto page = pages_.find(preferred);
    if (page == pages_.end() || !page->second.shared) {
        page = std::ranges::find_if(pages_, [](const auto& entry) { return entry.second.shared; });
    }
    const int texture = page != pages_.end() ? page->first : AddPage(kPageSize, kPageSize, true);
    // The point is the middle of the white square, 2 pixels from each of its sides, and the span
    // stays zero, so blending between neighbouring pixels meets only white.
    return Use({.texture = texture, .origin = Vec2(kWhiteSize / 2.f / kPageSize)});
}

AtlasRegion Atlas::Stream(const void* owner, const Bitmap& bitmap) {
    // A new owner starts with 0 here, an id that no texture has, so the lookup fails and a page is
    // made.
    int& texture = streams_[owner];
    auto page = pages_.find(texture);
    if (page == pages_.end() || page->second.width < bitmap.width || page->second.height < bitmap.height) {
        if (page != pages_.end()) {
            store_.Release(texture);
            pages_.erase(page);
        }
        const auto rounded = [](int length) {
            return (std::max(length, 1) + kStreamStep - 1) / kStreamStep * kStreamStep;
        };
        texture = AddPage(rounded(bitmap.width), rounded(bitmap.height), false);
        page = pages_.find(texture);
    }
    store_.Upload(texture, 0, 0, bitmap);
    const Vec2 pageSize(page->second.width, page->second.height);
    return Use({.texture = texture,
                .origin = Vec2(0, bitmap.height) / pageSize,
                .span = Vec2(bitmap.width, -bitmap.height) / pageSize});
}

std::size_t Atlas::TextureBytes() const {
    std::size_t bytes = 0;
    // The product starts from a size_t, so it is not computed in int. A shared page counts for 16
    // MiB, so three fit the default budget and a fourth exceeds it.
    for (const auto& [texture, page] : pages_) bytes += sizeof(std::uint32_t) * page.width * page.height;
    return bytes;
}

Atlas::Version& Atlas::Want(std::vector<Version>& versions, int level) const {
    auto version = std::ranges::find(versions, level, &Version::level);
    if (version == versions.end()) version = versions.insert(version, {level, std::nullopt, frame_, frame_});
    // A level that went unasked for in even one frame starts its wait again, so levels that a zoom
    // merely passes through do not count as settled.
    if (version->lastWanted < frame_ - 1) version->wantedSince = frame_;
    version->lastWanted = frame_;
    return *version;
}

AtlasRegion Atlas::Rasterise(const Picture& picture, int level) {
    const Vec2 pixels = glm::max(glm::round(picture.Size() * ScaleOf(level)), Vec2(1));
    const Bitmap bitmap =
        WithGutter(picture.Rasterise(static_cast<int>(pixels.x), static_cast<int>(pixels.y)), picture.Edge());
    const Spot spot = Allocate(bitmap.width, bitmap.height);
    store_.Upload(spot.texture, spot.x, spot.y, bitmap);

    const Page& page = pages_.at(spot.texture);
    const Vec2 pageSize(page.width, page.height);
    // The region leaves out the gutter and runs upwards, hence the negative height. A picture of
    // 100 by 50 pixels at spot (4, 0) has a bitmap of 104 by 54; its origin is pixel (6, 52) and
    // its top is at row 2.
    return {.texture = spot.texture,
            .origin = Vec2(spot.x + kGutter, spot.y + bitmap.height - kGutter) / pageSize,
            .span = Vec2(pixels.x, -pixels.y) / pageSize,
            .margin = picture.Edge() == PictureEdge::Clear ? 1.f / pixels : Vec2(0)};
}

Atlas::Spot Atlas::Allocate(int width, int height) {
    if (width > kPageSize || height > kLargestSharedHeight || width * height > kLargestSharedArea) {
        return {AddPage(width, height, false), 0, 0};
    }
    // Newest first, so that what appears together shares a page.
    for (auto entry = pages_.rbegin(); entry != pages_.rend(); ++entry) {
        if (!entry->second.shared) continue;
        if (const auto spot = Place(entry->first, entry->second, width, height)) return *spot;
    }
    const int texture = AddPage(kPageSize, kPageSize, true);
    // A fresh shared page has room for whatever passed the test at the top: the white square's
    // shelf takes 8 rows, and the request is at most 2048 wide and 640 high.
    return *Place(texture, pages_.at(texture), width, height);
}

std::optional<Atlas::Spot> Atlas::Place(int texture, Page& page, int width, int height) {
    // A shelf may be up to half as tall again as the rounded height, which limits the rows wasted.
    // Height 20 rounds to 24, so shelves 24 or 32 high will do. Room on a shelf comes back only
    // when the whole page goes.
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& candidate) {
        return candidate.height >= height && candidate.height <= rounded * 3 / 2 &&
               candidate.used + width <= page.width;
    });
    if (shelf == page.shelves.end()) {
        const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
        if (y + rounded > page.height) return std::nullopt;
        // The width is not checked for a new shelf, so callers must keep it within the page.
        shelf = page.shelves.insert(shelf, {y, rounded, 0});
    }
    shelf->used += width;
    return Spot{texture, shelf->used - width, shelf->y};
}

int Atlas::AddPage(int width, int height, bool shared) {
    const int texture = store_.Create(width, height);
    Page& page = pages_[texture] = {width, height, shared, {}, frame_};
    if (shared) {
        Bitmap white(kWhiteSize, kWhiteSize);
        std::ranges::fill(white.pixels, ~std::uint32_t{0});
        // This has to be the page's first placement, because White takes it for granted that the
        // square lies at (0, 0).
        const Spot corner = *Place(texture, page, kWhiteSize, kWhiteSize);
        store_.Upload(texture, corner.x, corner.y, white);
    }
    return texture;
}

void Atlas::Trim() {
    while (TextureBytes() > budget_) {
        const auto oldest = std::ranges::min_element(pages_, {}, [](const auto& page) { return page.second.lastUsed; });
        // When even the least recently used page served the latest frame, they all did, and the
        // budget stays exceeded.
        if (oldest->second.lastUsed == frame_) return;
        const int texture = oldest->first;
        for (auto& [picture, versions] : pictures_) {
            // Regions on the page go along with it, since Use would throw for a texture that
            // pages_ no longer holds. Versions without a region stay and keep their wait.
            std::erase_if(versions, [&](const Version& v) { return v.region && v.region->texture == texture; });
        }
        store_.Release(texture);
        pages_.erase(oldest);
    }
}

void Atlas::EndStreams() {
    std::erase_if(streams_, [&](const auto& stream) {
        const auto page = pages_.find(stream.second);
        if (page == pages_.end()) return true;
        if (page->second.lastUsed >= frame_) return false;
        store_.Release(stream.second);
        pages_.erase(page);
        return true;
    });
}

AtlasRegion Atlas::Use(const AtlasRegion& region) {
    pages_.at(region.texture).lastUsed = frame_;
    return region;
}

}  // namespace vantry
