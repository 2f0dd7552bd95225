#include "foundation/util/objects.h"

#include "engine/core/service.h"
#include "engine/physics/spatial.h"
#include "engine/scene/stage.h"

namespace vantry {
namespace {

void CollectBelow(const SceneObject& parent, std::vector<SceneObject*>& objects) {
    for (SceneObject* child : parent.Children()) {
        objects.push_back(child);
        CollectBelow(*child, objects);
    }
}

}  // namespace

void ObjectUtils::CopyRigidbody(const Body3D& from, Body3D& to) {
    to.mass = from.mass;
    to.drag = from.drag;
    to.angularDrag = from.angularDrag;
    to.constraints = from.constraints;
    to.freezeRotation = from.freezeRotation;
    to.useGravity = from.useGravity;
    to.isKinematic = from.isKinematic;
    to.collisionDetection = from.collisionDetection;
}

std::vector<SceneObject*> AssetUtils::AllObjects() {
    std::vector<SceneObject*> objects;
    for (const SceneObject* root : Scenes::Roots()) CollectBelow(*root, objects);
    CollectBelow(Service<Stage>().TemplateRoot(), objects);
    return objects;
}

void UtilEx::Clear(SceneObject& transform) {
    const std::vector<SceneObject*> children = transform.Children();
    for (SceneObject* child : children | std::views::reverse) child->DestroyNow();
}

}  // namespace vantry
