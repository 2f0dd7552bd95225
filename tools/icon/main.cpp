// Draws the game's icon at the sizes that desktops look for, as PNG files, when the game is built.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/sprite_source.h"
#include "engine/render/svg_document.h"

int main(int argc, char** argv) {
    std::filesystem::path svg;
    std::filesystem::path folder;
    std::vector<int> sizes;
    CLI::App line("Draws an SVG file as square PNG files named SIZExSIZE.png.", "vantry-icon");
    line.set_version_flag("--version", "vantry-icon " VANTRY_VERSION);
    line.add_option("SVG", svg, "The drawing")->required()->check(CLI::ExistingFile);
    line.add_option("FOLDER", folder, "Where the pictures go")->required();
    // Each size is checked by itself, both ends of the range included, and at least one must be
    // given.
    line.add_option("SIZE", sizes, "Their widths in pixels")->required()->check(CLI::Range(1, 4096));
    // The macro returns from main on a bad argument and also after --help or --version, so nothing
    // is drawn then.
    CLI11_PARSE(line, argc, argv);

    try {
        const vantry::SvgDocument document(svg);
        // Declared after the document, so it is destroyed before it.
        const auto drawing = vantry::MakeSvgSource("icon", document, document.Root());
        std::filesystem::create_directories(folder);
        for (const int size : sizes) {
            // Each size is rasterised afresh from the drawing, not scaled from another picture; 64
            // gives 64x64.png.
            vantry::SavePng(drawing->Rasterise(size, size), folder / fmt::format("{0}x{0}.png", size));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantry-icon: {}\n", error.what());
        return 1;
    }
    return 0;
}
