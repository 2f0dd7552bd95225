/*
 * Loads the room item names and fails a catalogue that does not hold exactly 12 * 8 = 96 of them,
 * so that 8 * world + slot finds a name for every world and slot.
 */
#include "state/catalogue/item_collection.h"

#include <fmt/core.h>

#include "state/catalogue/catalogue.h"
#include "state/data/limits.h"

namespace vantry {

const ItemCollection& ItemCollection::Instance() {
    return LoadCatalogue<ItemCollection>("DataItem");
}

void ItemCollection::Describe(Fields& fields) {
    fields("infos", infos);
}

void ItemCollection::Finish(const Node& document) const {
    if (std::ssize(infos) != kWorldCount * kItemsPerWorld) {
        document.Fail(fmt::format("{} worlds need {} names each, but there are {} in all", kWorldCount, kItemsPerWorld,
                                  infos.size()));
    }
}

}  // namespace vantry
