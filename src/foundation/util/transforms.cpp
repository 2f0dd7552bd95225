#include "foundation/util/transforms.h"

namespace vantry {

SceneObject& Kestrune::Utility::Util::SetLocalPosition(SceneObject& transform, const VectorEdit& edit) {
    transform.SetLocalPosition3D(Change(transform.LocalPosition3D(), edit));
    return transform;
}

namespace Vesk::Common::Util {

SceneObject& SetPosition(SceneObject& transform, const VectorEdit& edit) {
    transform.SetPosition3D(Change(transform.Position3D(), edit));
    return transform;
}

SceneObject& SetLocalScale(SceneObject& transform, const VectorEdit& edit) {
    transform.SetLocalScale3D(Change(transform.LocalScale3D(), edit));
    return transform;
}

SceneObject& SetEulerAngles(SceneObject& transform, const VectorEdit& edit) {
    transform.SetEuler(Change(transform.Euler(), edit));
    return transform;
}

SceneObject& SetLocalEulerAngles(SceneObject& transform, const VectorEdit& edit) {
    transform.SetLocalEuler(Change(transform.LocalEuler(), edit));
    return transform;
}

SceneObject& SetLossyScale(SceneObject& transform, const VectorEdit& edit) {
    Vec3 inherited(1);
    for (const SceneObject* above = transform.Parent(); above; above = above->Parent()) {
        inherited *= above->LocalScale3D();
    }
    Vec3 local = transform.LocalScale3D();
    const Vec3 target = Change(inherited * local, edit);
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (inherited[axis] != 0) local[axis] = target[axis] / inherited[axis];
    }
    transform.SetLocalScale3D(local);
    return transform;
}

}  // namespace Vesk::Common::Util
}  // namespace vantry
