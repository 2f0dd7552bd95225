/*
 * Binds the root's template field and loads the catalogue entry that names the root prefab,
 * refusing a document that leaves it out.
 */
#include "level/flow/level_root.h"

#include "level/input/finger_slicer.h"
#include "state/catalogue/catalogue.h"

namespace vantry {

void LevelRoot::Describe(Fields& fields) {
    fields("slicer", slicer);
}

const PrefabResources& PrefabResources::Instance() {
    return LoadCatalogue<PrefabResources>("PrefabResources");
}

void PrefabResources::Finish(const Node& document) const {
    if (!root) document.Fail("root is missing");
}

}  // namespace vantry
