/*
 * Looks up map symbols in the settings/legend asset, which is read when the Legend service is
 * constructed, and turns sides into unit vectors with y pointing up.
 */
#include "level/layout/legend.h"

#include "engine/core/service.h"

namespace vantry {
namespace {

struct Legend {
    std::map<std::string, LegendEntry> entries = ReadAsset<std::map<std::string, LegendEntry>>("settings/legend");
};

}  // namespace

Vec2 DirectionOf(Side side) {
    // Indexed by Side, so the order must match the enum: up, at index 2, gives (0, 1).
    constexpr std::array kDirections{Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)};
    return kDirections[static_cast<std::size_t>(side)];
}

void LegendEntry::Describe(Fields& fields) {
    fields("name", name);
    fields("prefab", prefab);
    fields("stands", stands);
    fields("hook", hook);
    fields("faces", faces);
    fields("set", set);
}

const LegendEntry* FindInLegend(char symbol) {
    const auto& entries = Service<Legend>().entries;
    const auto found = entries.find(std::string(1, symbol));
    return found == entries.end() ? nullptr : &found->second;
}

}  // namespace vantry
