#include "foundation/util/ui_rects.h"

#include "engine/widgets/button.h"
#include "foundation/util/transforms.h"

namespace vantry::Vesk::Common::Util {
namespace {

enum Corner { kBottomLeft, kTopLeft, kTopRight };

const Vec2 kMiddle{0.5f};

void SetAnchoredPosition3D(UiRect& target, Vec2 position, float depth) {
    target.SetAnchoredPosition(position);
    SetLocalPosition(target.Object(), {.z = depth});
}

}  // namespace

std::array<Vec2, 4> GetCorners(const UiRect& rect) {
    return rect.WorldCorners();
}

float MinCornerX(const UiRect& rect) {
    return GetCorners(rect)[kBottomLeft].x;
}
float MaxCornerX(const UiRect& rect) {
    return GetCorners(rect)[kTopRight].x;
}
float MinCornerY(const UiRect& rect) {
    return GetCorners(rect)[kBottomLeft].y;
}
float MaxCornerY(const UiRect& rect) {
    return GetCorners(rect)[kTopLeft].y;
}

void Copy(UiRect& target, const UiRect& from) {
    target.Object().SetLocalScale3D(from.Object().LocalScale3D());
    target.SetAnchors(from.AnchorMin(), from.AnchorMax());
    target.SetPivot(from.Pivot());
    target.sizeDelta = from.sizeDelta;
    SetAnchoredPosition3D(target, from.AnchoredPosition(), from.Object().LocalPosition3D().z);
}

void FullScreen(UiRect& target, bool resetScaleToOne) {
    if (resetScaleToOne) LocalScaleToOne(target);
    AnchorMinToZero(target);
    AnchorMaxToOne(target);
    CenterPivot(target);
    SizeDeltaToZero(target);
    AnchoredPosition3DToZero(target);
    LocalPositionToZero(target);
}

void Center(UiRect& target, bool resetScaleToOne) {
    if (resetScaleToOne) LocalScaleToOne(target);
    AnchorMinToCenter(target);
    AnchorMaxToCenter(target);
    CenterPivot(target);
    SizeDeltaToZero(target);
}

void AnchoredPosition3DToZero(UiRect& target) {
    SetAnchoredPosition3D(target, Vec2(0), 0);
}
void LocalPositionToZero(UiRect& target) {
    target.Object().SetLocalPosition3D(Vec3(0));
}
void LocalScaleToOne(UiRect& target) {
    target.Object().SetLocalScale3D(Vec3(1));
}
void AnchorMinToZero(UiRect& target) {
    target.SetAnchors(Vec2(0), target.AnchorMax());
}
void AnchorMinToCenter(UiRect& target) {
    target.SetAnchors(kMiddle, target.AnchorMax());
}
void AnchorMaxToOne(UiRect& target) {
    target.SetAnchors(target.AnchorMin(), Vec2(1));
}
void AnchorMaxToCenter(UiRect& target) {
    target.SetAnchors(target.AnchorMin(), kMiddle);
}
void CenterPivot(UiRect& target) {
    target.SetPivot(kMiddle);
}
void SizeDeltaToZero(UiRect& target) {
    target.sizeDelta = Vec2(0);
}

void SetPivot(Ref<UiRect> rect, Vec2 pivot) {
    if (!rect) return;
    const Vec2 drift = (rect->Pivot() - pivot) * rect->Size();
    rect->SetPivot(pivot);
    rect->Object().SetLocalPosition(rect->Object().LocalPosition() - drift);
}

Button& AddBlankButtonComponent(SceneObject& target) {
    return target.AddComponent<Button>(
        [](Button& button) { button.pressedTint = button.disabledTint = Color::White(); });
}

}  // namespace vantry::Vesk::Common::Util
