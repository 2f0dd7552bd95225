#pragma once

#include <string>
#include <string_view>

namespace vantry {

class Node;
struct SkeletonData;

/// A cheap value naming a skeleton file: "hero" is assets/skeletons/hero.yaml. The empty asset is false.
class SkeletonAsset {
public:
    SkeletonAsset() = default;
    explicit SkeletonAsset(std::string_view name) : name_(name) {}

    explicit operator bool() const { return !name_.empty(); }
    bool operator==(const SkeletonAsset&) const = default;

    const std::string& Name() const { return name_; }

    /// The file's contents, read at first use and kept for the run. A missing or faulty file is an `AssetError`.
    const SkeletonData& Load() const;

private:
    std::string name_;
};

void ReadField(const Node& node, SkeletonAsset& asset);

}  // namespace vantry
