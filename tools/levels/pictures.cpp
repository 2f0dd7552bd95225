/*
 * Draws levels as sheets of thumbnails in PNG files. Both functions start a level in an Attempt at
 * thumbnail size, capture Bitmaps and have SideBySide lay them out in rows. DrawSheet takes one
 * picture of each level before any move, while DrawFilm collects them in a frame callback as the
 * moves are played.
 */
#include "pictures.h"

#include <fmt/format.h>

#include "attempt.h"
#include "engine/core/frame.h"
#include "engine/render/display.h"

namespace vantry {
namespace {

constexpr Vec2 kThumbnail{270, 480};
constexpr int kSheetColumns = 7;
constexpr std::size_t kMostFilmFrames = 14;
constexpr int kFilmFps = 60;
constexpr int kFramesPerPicture = 36;

AppOptions Thumbnail(AppOptions options) {
    options.environment.screenSize = kThumbnail;
    options.fps = kFilmFps;
    return options;
}

Bitmap SideBySide(const std::vector<Bitmap>& pictures) {
    const int count = static_cast<int>(pictures.size());
    // The first picture sets the size for all, and at() throws if there is none.
    const int width = pictures.at(0).width;
    const int height = pictures.at(0).height;
    // The rows are rounded up: 8 pictures take (8 + 6) / 7 = 2 rows, and 3 make a sheet only 3
    // wide.
    Bitmap sheet(width * std::min(count, kSheetColumns), height * ((count + kSheetColumns - 1) / kSheetColumns));
    for (int i = 0; i < count; ++i) {
        const Bitmap& picture = pictures[static_cast<std::size_t>(i)];
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                sheet.At(i % kSheetColumns * width + x, i / kSheetColumns * height + y) = picture.At(x, y);
            }
        }
    }
    return sheet;
}

}  // namespace

void DrawSheet(const std::filesystem::path& file, const std::vector<std::string>& keys, const AppOptions& options) {
    std::vector<Bitmap> pictures;
    // The Attempt is a temporary, so each game is gone before the next starts.
    for (const std::string& key : keys) pictures.push_back(Attempt(key, Thumbnail(options)).pilot.Eyes().Capture());
    SavePng(SideBySide(pictures), file);
}

void DrawFilm(const std::filesystem::path& file, const std::string& key, const std::vector<std::string>& moves,
              const AppOptions& options) {
    Attempt attempt(key, Thumbnail(options));
    const LevelPlan& plan = attempt.player.Plan();
    const Node given = Node::Parse(fmt::format("[{}]", fmt::join(moves, ",")), "the moves");

    std::vector<Bitmap> frames{attempt.pilot.Eyes().Capture()};
    const ScopedSubscription filming = OnFrame(Phase::Draw, [&] {
        // At 60 frames a second, every 36th frame means a picture each 0.6 seconds.
        if (Time::FrameCount() % kFramesPerPicture == 0) frames.push_back(attempt.pilot.Eyes().Capture());
    });
    attempt.player.Play(moves.empty() ? plan.solution : plan.ReadMoves(given));
    const Outcome outcome = attempt.player.AwaitOutcome();
    if (outcome == Outcome::Lost) attempt.pilot.Wait(1);
    fmt::print("{}\n", EnumName(outcome));

    std::vector<Bitmap> chosen;
    const std::size_t count = std::min(frames.size(), kMostFilmFrames);
    // Spreads the choice evenly: of 28 frames it takes 0, 2, 4 and so on to 26. As `count` is at
    // most the number of frames, none is moved from twice.
    for (std::size_t i = 0; i < count; ++i) chosen.push_back(std::move(frames[i * frames.size() / count]));
    SavePng(SideBySide(chosen), file);
}

}  // namespace vantry
