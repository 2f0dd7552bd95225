#pragma once

#include <vector>

#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/toggle.h"
#include "ui/controls/uni_control.h"

namespace vantry::Kestrune::Panelkit {

/// A toggle that shows other objects and another sprite while it is on.
class IToggle {
public:
    using Objects = std::vector<Ref<SceneObject>>;

    virtual bool IsSwitchSprite() const = 0;
    virtual const Objects& ActiveObjects() const = 0;
    virtual void SetActiveObjects(Objects objects) = 0;
    virtual const Objects& DeactiveObjects() const = 0;
    virtual void SetDeactiveObjects(Objects objects) = 0;
    virtual Sprite ActiveSprite() const = 0;
    virtual void SetActiveSprite(Sprite sprite) = 0;
    virtual Sprite DeactiveSprite() const = 0;
    virtual void SetDeactiveSprite(Sprite sprite) = 0;
    /// The target graphic and the on-mark, or null where that is not an image.
    virtual Image* TargetGraphicImage() const = 0;
    virtual Image* GraphicImage() const = 0;

protected:
    ~IToggle() = default;
};

/// A toggle that takes more room, or another scale, while it is on.
class IToggleAffect {
public:
    virtual bool IsExpan() const = 0;
    virtual vantry::LayoutElement* LayoutElement() const = 0;
    /// The flexible width and height while on, and while off.
    virtual Vec2 ValueExpand() const = 0;
    virtual Vec2 ValueFlexible() const = 0;
    virtual Vec3 SelectedScale() const = 0;
    virtual Vec3 UnSelectedScale() const = 0;

protected:
    ~IToggleAffect() = default;
};

/// A tab. It looks as it was authored until its value first changes while it is enabled. Missing objects are skipped.
class UniTap : public UniControl<Toggle>, public IToggle, public IToggleAffect {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsSwitchSprite() const final { return isSwitchSprite_; }
    const Objects& ActiveObjects() const final { return activeObjects_; }
    void SetActiveObjects(Objects objects) final { activeObjects_ = std::move(objects); }
    const Objects& DeactiveObjects() const final { return deactiveObjects_; }
    void SetDeactiveObjects(Objects objects) final { deactiveObjects_ = std::move(objects); }
    Sprite ActiveSprite() const final { return activeSprite_; }
    void SetActiveSprite(Sprite sprite) final { activeSprite_ = sprite; }
    Sprite DeactiveSprite() const final { return deactiveSprite_; }
    void SetDeactiveSprite(Sprite sprite) final { deactiveSprite_ = sprite; }
    Image* TargetGraphicImage() const final { return dynamic_cast<Image*>(TargetGraphic()); }
    Image* GraphicImage() const final { return dynamic_cast<Image*>(graphic.Get()); }

    bool IsExpan() const final { return isExpan_; }
    vantry::LayoutElement* LayoutElement() const final { return layoutElement_.Get(); }
    Vec2 ValueExpand() const final { return valueExpand_; }
    Vec2 ValueFlexible() const final { return valueFlexible_; }
    Vec3 SelectedScale() const final { return selectedScale_; }
    Vec3 UnSelectedScale() const final { return unSelectedScale_; }

private:
    void Refresh(bool on);
    void SwitchSprite(bool on);
    void Expand(bool on);

    Objects activeObjects_;
    Objects deactiveObjects_;
    bool isSwitchSprite_ = false;
    Sprite activeSprite_;
    Sprite deactiveSprite_;
    bool isExpan_ = false;
    bool isExpanLayout_ = false;
    Ref<vantry::LayoutElement> layoutElement_;
    Vec2 valueExpand_{1};
    Vec2 valueFlexible_{-1};
    Vec3 selectedScale_{0};
    Vec3 unSelectedScale_{0};
    ScopedSubscription refresh_;
};

/// A tab with a caption.
class UniTapText : public UniTap, public IUniText {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;
    Label& Text() const final { return *text; }
};

}  // namespace vantry::Kestrune::Panelkit
