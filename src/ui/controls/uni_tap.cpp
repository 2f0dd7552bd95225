/*
 * Makes a toggle's look follow its value. While the control is enabled, a subscription to
 * `onValueChanged` runs Refresh, which switches two opposite lists of objects and then, where the
 * flags ask for it, the sprite, the layout shares and the scale.
 */
#include "ui/controls/uni_tap.h"

namespace vantry::Kestrune::Panelkit {
namespace {

void SetAllActive(IToggle::Objects objects, bool active) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

void UniTap::Describe(Fields& fields) {
    UniControl::Describe(fields);
    fields("activeObjects", activeObjects_);
    fields("deactiveObjects", deactiveObjects_);
    fields("isSwitchSprite", isSwitchSprite_);
    fields("activeSprite", activeSprite_);
    fields("deactiveSprite", deactiveSprite_);
    fields("isExpan", isExpan_);
    fields("isExpanLayout", isExpanLayout_);
    fields("layoutElement", layoutElement_);
    fields("valueExpand", valueExpand_);
    fields("valueFlexible", valueFlexible_);
    fields("selectedScale", selectedScale_);
    fields("unSelectedScale", unSelectedScale_);
}

void UniTap::Start() {
    PrepareMotions();
    RememberScale();
    // The object's scale at start becomes its off scale and replaces the one that Describe read.
    unSelectedScale_ = DefaultScale();
}

void UniTap::OnEnable() {
    Toggle::OnEnable();
    refresh_ = onValueChanged.Add([this](bool) { Refresh(IsOn()); });
}

void UniTap::OnDisable() {
    Toggle::OnDisable();
    refresh_.Dispose();
}

void UniTap::Refresh(bool on) {
    SetAllActive(activeObjects_, on);
    // Runs second, so an object in both lists is hidden while on and shown while off.
    SetAllActive(deactiveObjects_, !on);
    if (isSwitchSprite_) SwitchSprite(on);
    if (isExpan_) Expand(on);
}

void UniTap::SwitchSprite(bool on) {
    Image* image = TargetGraphicImage();
    if (!IsAffectToSelf()) image = AffectObject() ? AffectObject()->GetComponent<Image>() : nullptr;
    if (image) image->sprite = on ? activeSprite_ : deactiveSprite_;
}

void UniTap::Expand(bool on) {
    if (isExpanLayout_ && layoutElement_) {
        const Vec2 shares = on ? valueExpand_ : valueFlexible_;
        // An axis whose share is negative is left alone, so a tab can expand in one direction
        // only.
        if (layoutElement_->flexibleWidth >= 0) layoutElement_->flexibleWidth = shares.x;
        if (layoutElement_->flexibleHeight >= 0) layoutElement_->flexibleHeight = shares.y;
    }
    if (!IsAffectToSelf() && AffectObject()) {
        // The rest scale changes with the object's, or DefaultScale would go on reporting that of
        // the other state.
        SetDefaultScale(on ? selectedScale_ : unSelectedScale_);
        AffectObject()->SetLocalScale3D(DefaultScale());
    }
}

void UniTapText::Describe(Fields& fields) {
    UniTap::Describe(fields);
    fields("text", text);
}

}  // namespace vantry::Kestrune::Panelkit
