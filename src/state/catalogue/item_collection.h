#pragma once

#include <string>
#include <vector>

namespace vantry {

class Fields;
class Node;

/// The names of the room items, from the catalogue "DataItem".
struct ItemCollection {
    /// The name of each item, at 8 * world + slot.
    std::vector<std::string> infos;

    static const ItemCollection& Instance();
    static int Length() { return static_cast<int>(Instance().infos.size()); }

    void Describe(Fields& fields);
    void Finish(const Node& document) const;
};

}  // namespace vantry
