#pragma once

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/quaternion.h"
#include "engine/scene/component.h"

namespace vantry {

/// The limbs that can be told where to reach.
enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// The joints that can be told which way to bend.
enum class IkHint { LeftKnee, RightKnee, LeftElbow, RightElbow };

/// An animator's parameter, by name or by the id of that name.
struct AnimatorParameter {
    AnimatorParameter(int number) : id(number) {}
    AnimatorParameter(const std::string& name) : id(static_cast<int>(std::hash<std::string>()(name))) {}
    AnimatorParameter(const char* name) : AnimatorParameter(std::string(name)) {}

    int id;
};

/// The controls of an animated figure: game code sets them, and whatever poses the figure reads them.
/// It plays nothing itself. A parameter, layer, hint or goal comes into being at its first use, as zero.
class Animator final : public Component {
public:
    /// Where a limb reaches, and how much that counts against its animation.
    struct Reach {
        Vec3 position{0};
        Quaternion rotation = kNoRotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    float speed = 1;
    bool applyRootMotion = false;
    bool fireEvents = true;
    bool stabilizeFeet = false;
    Vec3 rootPosition{0};
    Quaternion rootRotation = kNoRotation;
    /// Raised with the parameter's id each time a trigger is set.
    Event<int> onTrigger;

    void Describe(Fields& fields) override {
        fields("speed", speed);
        fields("applyRootMotion", applyRootMotion);
        fields("fireEvents", fireEvents);
        fields("stabilizeFeet", stabilizeFeet);
    }

    bool& Bool(AnimatorParameter parameter) { return bools_[parameter.id]; }
    float& Float(AnimatorParameter parameter) { return floats_[parameter.id]; }
    int& Int(AnimatorParameter parameter) { return ints_[parameter.id]; }
    void SetTrigger(AnimatorParameter parameter) { onTrigger(parameter.id); }

    float& LayerWeight(int layer) { return layerWeights_[layer]; }
    Vec3& HintPosition(IkHint hint) { return hints_.try_emplace(hint, 0.f).first->second; }
    Reach& Goal(IkGoal goal) { return goals_[goal]; }

private:
    std::map<int, bool> bools_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, float> layerWeights_;
    std::map<IkHint, Vec3> hints_;
    std::map<IkGoal, Reach> goals_;
};

}  // namespace vantry
