#pragma once

#include "engine/scene/component.h"
#include "engine/skeleton/skeleton.h"

namespace vantry {

enum class EEggShardType { ShardA = 0, ShardB = 1, ShardC = 2, ShardD = 3, ShardE = 3 };

/// Marks a view as a piece of an egg.
class EggShard final : public Component {
public:
    EEggShardType type = EEggShardType::ShardA;
    Ref<Skeleton> skeleton;

    void Describe(Fields& fields) override {
        fields("type", type);
        fields("skeleton", skeleton);
    }
};

}  // namespace vantry
