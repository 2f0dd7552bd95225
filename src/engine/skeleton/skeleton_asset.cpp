/*
 * Reads skeleton files by name and keeps the results in a map shared through a service. Entries of
 * a `std::map` stay in place as others are added, so the references handed out hold while more
 * skeletons load.
 */
#include "engine/skeleton/skeleton_asset.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/assets.h"
#include "engine/core/service.h"
#include "engine/skeleton/skeleton_data.h"

namespace vantry {
namespace {

constexpr const char* kFolder = "skeletons/";

struct LoadedSkeletons {
    std::map<std::string, SkeletonData> byName;
};

}  // namespace

const SkeletonData& SkeletonAsset::Load() const {
    auto& loaded = Service<LoadedSkeletons>().byName;
    if (const auto found = loaded.find(name_); found != loaded.end()) return found->second;
    // The file is read before the entry is made, so a failed read stores nothing and a later call
    // tries again.
    return loaded.emplace(name_, SkeletonData::Read(Assets::Document(kFolder + name_))).first->second;
}

void ReadField(const Node& node, SkeletonAsset& asset) {
    // A null node means no asset and skips the check. Otherwise only the file's existence is
    // tested; its contents wait for `Load`.
    asset = node.IsNull() ? SkeletonAsset() : SkeletonAsset(node.Text());
    if (asset && !Assets::Exists(kFolder + asset.Name() + ".yaml")) {
        node.Fail(fmt::format("there is no skeleton '{}'", asset.Name()));
    }
}

}  // namespace vantry
