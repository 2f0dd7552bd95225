#include "engine/render/display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/scene_painter.h"
#include "engine/render/screen_clip.h"
#include "engine/render/sprite_source.h"
#include "engine/render/svg_document.h"
#include "engine/render/window_placement.h"

namespace vantry {
namespace {

constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;
constexpr int kBytesPerPixel = sizeof(std::uint32_t);
constexpr int kIconSize = 128;
constexpr int kUsualRefreshRate = 60;
/// Triangles are cut this far inside the window's edge. Pixels are sampled at their centres, half a pixel in, so none
/// changes, and the driver's rounding cannot put a cut corner back past the edge.
constexpr float kClipInset = 1.f / 16;
/// A renderer's part of a frame is kept as a picture when it has at least this many triangles, and came out exactly as
/// in the frame before: a wall costs the driver far more to draw than a picture the size of the window. A few are kept.
constexpr int kStillTriangles = 100;
constexpr std::size_t kMostStills = 4;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, std::string_view action) {
    if (!succeeded) throw std::runtime_error(fmt::format("cannot {}: {}", action, SDL_GetError()));
}

void LayOutFor(Vec2 screenSize) {
    Screen::Resize(screenSize);
    RunPhase(Phase::Layout);
}

/// PNG files and window icons hold straight colours.
void Unpremultiply(Bitmap& bitmap) {
    constexpr std::uint32_t kChannel = 0xFF;
    for (std::uint32_t& pixel : bitmap.pixels) {
        const std::uint32_t alpha = pixel >> 24;
        if (alpha == 0 || alpha == kChannel) continue;
        std::uint32_t straight = alpha << 24;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = (pixel >> shift) & kChannel;
            straight |= std::min(kChannel, (channel * kChannel + alpha / 2) / alpha) << shift;
        }
        pixel = straight;
    }
}

/// Textures hold premultiplied colour.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Owned<SDL_Surface> SurfaceOf(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 8 * kBytesPerPixel,
                                               bitmap.width * kBytesPerPixel, SDL_PIXELFORMAT_ARGB8888),
            SDL_FreeSurface};
}

std::vector<DesktopRect> UsableAreas() {
    std::vector<DesktopRect> areas;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) == 0 && area.w > 0 && area.h > 0) {
            areas.push_back({{area.x, area.y}, {area.w, area.h}});
        }
    }
    return areas;
}

/// Keeps SDL's video system up for as long as it lives.
class VideoSystem {
public:
    VideoSystem(bool offscreen, const std::string& windowClass) {
        // SDL reads the class from the environment. One set by the user stands.
        if (!windowClass.empty()) {
            setenv("SDL_VIDEO_X11_WMCLASS", windowClass.c_str(), 0);
            setenv("SDL_VIDEO_WAYLAND_WMCLASS", windowClass.c_str(), 0);
        }
        // Signals keep their usual meaning in a program that may never read SDL's events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
        // SDL falls back on its offscreen driver by itself, which would leave the player with no window and no word.
        if (!offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_GetCurrentVideoDriver() == kOffscreenDriver) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("cannot open a window: there is no display");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    static constexpr std::string_view kOffscreenDriver = "offscreen";
};

}  // namespace

class Display::Window final : public TextureStore {
public:
    explicit Window(const DisplayOptions& options)
        : video_(options.offscreen, options.windowClass),
          placementFile_(options.offscreen ? std::filesystem::path() : options.placementFile),
          keepPlacement_(!options.sizeGiven) {
        const glm::ivec2 size(options.size);
        window_.reset(
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | (options.offscreen ? 0 : SDL_WINDOW_HIDDEN)));
        Require(window_ != nullptr, "open a window");
        if (!options.offscreen) {
            SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
            SetIcon(options.icon);
            const std::optional<DesktopRect> last =
                placementFile_.empty() ? std::nullopt : ReadPlacement(placementFile_);
            // The frame is known only once the window is shown, and the window manager may then move it.
            Place(options, last, {});
            SDL_ShowWindow(window_.get());
            Place(options, last, AwaitFrame());
        }
        const bool vsync = options.vsync && !options.offscreen;
        renderer_.reset(
            SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)));
        Require(renderer_ != nullptr, "start the graphics driver");
        offscreen_ = SDL_GetCurrentVideoDriver() == VideoSystem::kOffscreenDriver;
    }

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Remembers where the window was, unless it filled the screen or was hidden, when its size says nothing, or its
    /// size was given for this run alone.
    ~Window() override {
        constexpr Uint32 kNotPlaced = SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED;
        if (!keepPlacement_ || placementFile_.empty() || (SDL_GetWindowFlags(window_.get()) & kNotPlaced) != 0) return;
        DesktopRect placement;
        SDL_GetWindowPosition(window_.get(), &placement.position.x, &placement.position.y);
        SDL_GetWindowSize(window_.get(), &placement.size.x, &placement.size.y);
        try {
            WritePlacement(placementFile_, placement);
        } catch (const std::exception& error) {
            Log::Warning("the window's place is not kept: {}", error.what());
        }
    }

    int RefreshRate() const {
        SDL_DisplayMode mode{};
        const bool known = SDL_GetWindowDisplayMode(window_.get(), &mode) == 0 && mode.refresh_rate > 0;
        return known ? mode.refresh_rate : kUsualRefreshRate;
    }

    Vec2 Size() const {
        glm::ivec2 size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    void Paint(bool exact) {
        atlas_.BeginFrame(exact);
        list_.Begin(Screen::Size());
        PaintScene(list_);

        const Rect inside = Rect{{0, 0}, Screen::Size()}.Grown(-kClipInset);
        KeepStills(glm::ivec2(Screen::Size()), inside);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        auto still = shownStills_.begin();
        for (const DrawList::Batch& batch : list_.Batches()) {
            // The batch's triangles, but for those that a picture stands in for.
            int from = batch.firstIndex;
            const int end = batch.firstIndex + batch.indexCount;
            for (; still != shownStills_.end() && still->firstIndex < end; ++still) {
                Submit(batch, from, still->firstIndex, inside);
                Submit(still->picture, std::nullopt, WindowQuad(), kQuadIndices, inside);
                from = still->firstIndex + still->indexCount;
            }
            Submit(batch, from, end, inside);
        }
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
    }

    /// A screen finishes each frame to show it. Offscreen nothing did, so the driver queued frames faster than it
    /// drew them, holding the memory of each: half a megabyte a frame in a gas-filled level.
    void Present() {
        SDL_RenderPresent(renderer_.get());
        if (offscreen_) Finish();
    }

    /// Paints into a picture of that size, as if it were the screen, until the subscription is disposed.
    Subscription Retarget(glm::ivec2 size) {
        SDL_Texture* target =
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        Require(target != nullptr, "make a texture");
        const Vec2 screen = Screen::Size();
        SDL_SetRenderTarget(renderer_.get(), target);
        LayOutFor(Vec2(size));
        return Subscription([this, target, screen] {
            SDL_SetRenderTarget(renderer_.get(), nullptr);
            SDL_DestroyTexture(target);
            LayOutFor(screen);
        });
    }

    Bitmap ReadPixels(glm::ivec2 size) {
        Bitmap bitmap(size.x, size.y);
        Require(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                                     size.x * kBytesPerPixel) == 0,
                "read the screen");
        constexpr std::uint32_t kOpaque = 0xFF000000;
        for (std::uint32_t& pixel : bitmap.pixels) pixel |= kOpaque;
        return bitmap;
    }

    DrawStats Stats() const {
        return {static_cast<int>(list_.Batches().size()), static_cast<int>(list_.Indices().size() / 3),
                atlas_.TextureBytes()};
    }

    int Create(int width, int height) override {
        Owned<SDL_Texture> texture(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
            SDL_DestroyTexture);
        Require(texture != nullptr, "make a texture");
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
        textures_.emplace(++lastTexture_, std::move(texture));
        return lastTexture_;
    }

    void Upload(int texture, int x, int y, const Bitmap& bitmap) override {
        const SDL_Rect area{x, y, bitmap.width, bitmap.height};
        SDL_UpdateTexture(textures_.at(texture).get(), &area, bitmap.pixels.data(), bitmap.width * kBytesPerPixel);
    }

    void Release(int texture) override {
        textures_.erase(texture);
        // The driver's queued frames keep the texture's memory.
        Finish();
    }

private:
    /// The window takes the size given, else its last place and size, else the largest that fits the desktop; and is
    /// moved wholly onto the desktop where it can be.
    void Place(const DisplayOptions& options, const std::optional<DesktopRect>& last, const WindowFrame& frame) {
        const std::vector<DesktopRect> areas = UsableAreas();
        if (areas.empty()) return;
        const DesktopRect& home =
            areas[std::clamp(SDL_GetWindowDisplayIndex(window_.get()), 0, static_cast<int>(areas.size()) - 1)];
        const DesktopRect fitted = FitWindow(home, frame, options.size.x / options.size.y);
        std::optional<DesktopRect> placement = last;
        if (options.sizeGiven) {
            const glm::ivec2 size(options.size);
            const glm::ivec2 centred = home.position + (home.size - size) / 2;
            placement = DesktopRect{last ? last->position : centred, size};
            placement = PlaceOnDesktop(*placement, frame, areas).value_or(DesktopRect{centred, size});
        } else {
            placement = placement ? PlaceOnDesktop(*placement, frame, areas) : std::nullopt;
        }
        const DesktopRect chosen = placement.value_or(fitted);
        SDL_SetWindowSize(window_.get(), chosen.size.x, chosen.size.y);
        SDL_SetWindowPosition(window_.get(), chosen.position.x, chosen.position.y);
    }

    /// The window manager draws the frame, and tells its size a moment after the window is shown: this waits a little
    /// for it. Without a window manager there is none.
    WindowFrame AwaitFrame() {
        constexpr auto kPatience = std::chrono::milliseconds(200);
        constexpr int kPollMs = 10;
        const auto end = std::chrono::steady_clock::now() + kPatience;
        WindowFrame frame;
        do {
            SDL_PumpEvents();
            const bool told =
                SDL_GetWindowBordersSize(window_.get(), &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
            if (told && frame.top + frame.left + frame.bottom + frame.right > 0) return frame;
            SDL_Delay(kPollMs);
        } while (std::chrono::steady_clock::now() < end);
        return {};
    }

    void SetIcon(const std::filesystem::path& file) {
        if (file.empty()) return;
        try {
            const SvgDocument document(file);
            Bitmap icon = MakeSvgSource("icon", document, document.Root())->Rasterise(kIconSize, kIconSize);
            Unpremultiply(icon);
            const Owned<SDL_Surface> surface = SurfaceOf(icon);
            if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
        } catch (const std::exception& error) {
            Log::Warning("the window has no icon: {}", error.what());
        }
    }

    /// Waits until the driver has drawn everything asked of it: reading a pixel back does.
    void Finish() {
        const SDL_Rect corner{0, 0, 1, 1};
        std::uint32_t pixel = 0;
        SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, kBytesPerPixel);
    }

    /// A renderer's part of the last frame, and the picture of it once it came out the same twice running.
    struct Still {
        int texture = 0;
        std::optional<Rect> clip;
        std::vector<DrawList::Vertex> vertices;
        /// Counted from the first of `vertices`.
        std::vector<int> indices;
        Owned<SDL_Texture> picture{nullptr, SDL_DestroyTexture};
        bool seen = false;
    };
    /// Where in this frame's list a picture stands in for triangles.
    struct ShownStill {
        int firstIndex;
        int indexCount;
        SDL_Texture* picture;
    };

    static constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

    /// The whole window, with the whole of a texture upside down.
    std::array<DrawList::Vertex, 4> WindowQuad() const {
        constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
        const Vec2 size = Screen::Size();
        return {{{{0, 0}, kWhite, {0, 1}},
                 {{size.x, 0}, kWhite, {1, 1}},
                 {size, kWhite, {1, 0}},
                 {{0, size.y}, kWhite, {0, 0}}}};
    }

    /// Notes which large pieces of the frame came out as in the last, and readies the pictures that stand in for them.
    void KeepStills(glm::ivec2 size, const Rect& inside) {
        shownStills_.clear();
        if (size != stillSize_) stills_.clear();
        stillSize_ = size;
        for (auto& [owner, still] : stills_) still.seen = false;
        for (const DrawList::Piece& piece : list_.Pieces()) {
            if (piece.batch < 0 || piece.hasSamples || piece.indexCount < 3 * kStillTriangles) continue;
            const auto known = stills_.find(piece.owner);
            if (known == stills_.end() && stills_.size() >= kMostStills) continue;
            Still& still = known != stills_.end() ? known->second : stills_[piece.owner];
            // An owner drawn twice, for two cameras, is drawn as it is.
            if (std::exchange(still.seen, true)) continue;

            const DrawList::Batch& batch = list_.Batches()[piece.batch];
            const std::span vertices(&list_.Vertices()[piece.firstVertex], piece.vertexCount);
            const std::span indices(&list_.Indices()[piece.firstIndex], piece.indexCount);
            const int shift = piece.firstVertex - batch.firstVertex;
            const bool same = still.texture == batch.texture && still.clip == batch.clip &&
                              std::ranges::equal(still.indices, indices, {}, {}, [&](int i) { return i - shift; }) &&
                              std::ranges::equal(still.vertices, vertices);
            if (!same) {
                still.texture = batch.texture;
                still.clip = batch.clip;
                still.vertices.assign(vertices.begin(), vertices.end());
                still.indices.resize(indices.size());
                std::ranges::transform(indices, still.indices.begin(), [&](int i) { return i - shift; });
                still.picture.reset();
                continue;
            }
            if (!still.picture) still.picture = PictureOf(still, size, inside);
            if (still.picture) shownStills_.push_back({piece.firstIndex, piece.indexCount, still.picture.get()});
        }
        std::erase_if(stills_, [](const auto& entry) { return !entry.second.seen; });
    }

    /// Draws a piece alone into a clear texture of the window's size. That, drawn over the frame, paints what the
    /// piece itself would.
    Owned<SDL_Texture> PictureOf(const Still& still, glm::ivec2 size, const Rect& inside) {
        Owned<SDL_Texture> picture(
            SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            SDL_DestroyTexture);
        if (!picture) return picture;
        SDL_SetTextureBlendMode(picture.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
        SDL_Texture* const target = SDL_GetRenderTarget(renderer_.get());
        SDL_SetRenderTarget(renderer_.get(), picture.get());
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_RenderClear(renderer_.get());
        // The driver draws into a texture upside down, which would settle differently which of two triangles gets a
        // pixel on the edge between them. Drawn mirrored, the picture is rasterised as the window would be.
        mirrored_ = still.vertices;
        for (DrawList::Vertex& vertex : mirrored_) vertex.position.y = static_cast<float>(size.y) - vertex.position.y;
        std::optional<Rect> clip = still.clip;
        if (clip) *clip = {{clip->min.x, size.y - clip->max.y}, {clip->max.x, size.y - clip->min.y}};
        Submit(textures_.at(still.texture).get(), clip, mirrored_, still.indices, inside);
        SDL_SetRenderTarget(renderer_.get(), target);
        return picture;
    }

    /// The triangles of a batch from one index up to another.
    void Submit(const DrawList::Batch& batch, int from, int to, const Rect& inside) {
        if (from >= to) return;
        // SDL checks every vertex it is handed, so each call gets only the batch's own.
        Submit(textures_.at(batch.texture).get(), batch.clip,
               std::span(&list_.Vertices()[batch.firstVertex], batch.vertexCount),
               std::span(&list_.Indices()[from], to - from), inside);
    }

    void Submit(SDL_Texture* texture, const std::optional<Rect>& area, std::span<const DrawList::Vertex> vertices,
                std::span<const int> indices, const Rect& inside) {
        if (area) {
            const glm::ivec2 corner(area->min);
            const glm::ivec2 size(area->Size());
            if (size.x <= 0 || size.y <= 0) return;
            const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
            SDL_RenderSetClipRect(renderer_.get(), &clip);
        } else {
            SDL_RenderSetClipRect(renderer_.get(), nullptr);
        }
        if (clip_.Cut(vertices, indices, inside)) {
            if (clip_.Indices().empty()) return;
            vertices = clip_.Vertices();
            indices = clip_.Indices();
        }
        constexpr int kStride = sizeof(DrawList::Vertex);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &vertices[0].position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(vertices[0].color.data()), kStride, &vertices[0].uv.x,
                              kStride, static_cast<int>(vertices.size()), indices.data(),
                              static_cast<int>(indices.size()), sizeof(int));
    }

    VideoSystem video_;
    std::filesystem::path placementFile_;
    bool keepPlacement_;
    bool offscreen_ = false;
    Owned<SDL_Window> window_{nullptr, SDL_DestroyWindow};
    Owned<SDL_Renderer> renderer_{nullptr, SDL_DestroyRenderer};
    std::map<int, Owned<SDL_Texture>> textures_;
    int lastTexture_ = 0;
    Atlas atlas_{*this};
    DrawList list_{atlas_};
    ScreenClip clip_;
    std::unordered_map<const void*, Still> stills_;
    glm::ivec2 stillSize_{};
    std::vector<ShownStill> shownStills_;
    std::vector<DrawList::Vertex> mirrored_;
};

Display::Display(const DisplayOptions& options) : window_(std::make_unique<Window>(options)) {
    SyncScreenSize();
    requests_ = Service<ScreenshotRequests>().requested.Add(
        [this](const std::filesystem::path& file, int enlargement) { SaveScreenshot(file, enlargement); });
}

Display::~Display() = default;

void Display::SyncScreenSize() {
    if (window_->Size() != Screen::Size()) Screen::Resize(window_->Size());
}

int Display::RefreshRate() const {
    return window_->RefreshRate();
}

void Display::Draw() {
    window_->Paint(false);
    window_->Present();
}

Bitmap Display::Capture(int enlargement) {
    const glm::ivec2 size = glm::ivec2(window_->Size()) * enlargement;
    const ScopedSubscription target = enlargement > 1 ? window_->Retarget(size) : Subscription();
    window_->Paint(true);
    return window_->ReadPixels(size);
}

void Display::SaveScreenshot(const std::filesystem::path& file, int enlargement) {
    SavePng(Capture(enlargement), file);
}

void SavePng(Bitmap bitmap, const std::filesystem::path& file) {
    Unpremultiply(bitmap);
    const Owned<SDL_Surface> surface = SurfaceOf(bitmap);
    Require(surface && IMG_SavePNG(surface.get(), file.c_str()) == 0, "write " + file.string());
}

DrawStats Display::Stats() const {
    return window_->Stats();
}

}  // namespace vantry

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for the life of the process. Once it is unloaded they look like leaks, so here it
// never is.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
