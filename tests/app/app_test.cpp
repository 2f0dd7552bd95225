/*
 * Checks that an unreadable catalogue makes the `App` constructor throw an `AssetError` that names
 * the file, and that the error reaches the caller without being counted as an escaped exception.
 */
#include "app/app.h"

#include <random>

#include "engine/core/errors.h"
#include "support/engine_test.h"

namespace vantry {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(AppTest, ADamagedCatalogueStopsTheGameBeforeItStartsWithItsFirstError) {
    const TempFolder folder;
    // The fixed seed gives the same 2000 bytes of noise on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    std::string noise(2000, ' ');
    for (char& byte : noise) byte = static_cast<char>(random());
    folder.Write("assets/catalogues/SkinDatas.yaml", noise);

    AppOptions options;
    options.environment.dataDir = folder.Path() / "data";
    options.environment.offline = true;
    options.assetOverlay = folder.Path() / "assets";
    const int escapedBefore = EscapedExceptionCount();
    EXPECT_THAT([&] { App game(options); }, ThrowsMessage<AssetError>(HasSubstr("catalogues/SkinDatas.yaml:")));
    EXPECT_EQ(EscapedExceptionCount(), escapedBefore);
}

}  // namespace
}  // namespace vantry
