/*
 * Collects the active renderers of the loaded scenes, sorts them once, then paints the list camera
 * by camera. Screen-space renderers tied to a camera are painted in that camera's turn, in the
 * same sorted sequence as its world renderers. Those without a camera come after all cameras, so
 * they lie on top.
 */
#include "engine/render/scene_painter.h"

#include <algorithm>
#include <vector>

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"

namespace vantry {
namespace {

void Collect(const SceneObject& object, bool inScreenSpace, std::vector<Renderer*>& renderers) {
    if (!object.ActiveInHierarchy()) return;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        auto* renderer = dynamic_cast<Renderer*>(&object.ComponentAt(i));
        if (!renderer) continue;
        // Set before the enabled check, so a disabled screen-space renderer counts too. The flag
        // reaches later components and the children, where world-space renderers are then left
        // out, but not siblings, as it is passed by value.
        inScreenSpace |= renderer->IsScreenSpace();
        if (renderer->IsActiveAndEnabled() && renderer->IsScreenSpace() == inScreenSpace) renderers.push_back(renderer);
    }
    for (int i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), inScreenSpace, renderers);
}

void Paint(Renderer& renderer, const Affine& view, DrawList& list) {
    list.SetView(view);
    list.SetTransform(renderer.Object().DrawMatrix());
    list.BeginPiece(&renderer);
    try {
        renderer.Draw(list);
    } catch (...) {
        // Catching here lets EndPiece close the piece even when Draw throws.
        ReportEscapedException(renderer.Path());
    }
    list.EndPiece();
}

}  // namespace

void PaintScene(DrawList& list) {
    std::vector<Renderer*> renderers;
    for (const SceneObject* root : Service<Stage>().LoadedRoots()) Collect(*root, false, renderers);
    // Stable, so that equal orders keep hierarchy order, parents before children.
    std::ranges::stable_sort(renderers, {}, &Renderer::sortingOrder);

    for (const Camera* camera : Camera::All()) {
        // The fill is given in screen coordinates, so the view left by the last renderer must go
        // first.
        list.SetView({});
        list.FillRect({{0, 0}, Screen::Size()}, camera->clearColor);
        const Affine view = camera->View();
        for (Renderer* renderer : renderers) {
            if (renderer->IsScreenSpace()) {
                if (renderer->ScreenCamera() == camera) Paint(*renderer, {}, list);
            } else if (camera->cullingMask.Contains(renderer->Object().Layer())) {
                Paint(*renderer, view, list);
            }
        }
    }
    for (Renderer* renderer : renderers) {
        if (renderer->IsScreenSpace() && !renderer->ScreenCamera()) Paint(*renderer, {}, list);
    }
}

}  // namespace vantry
