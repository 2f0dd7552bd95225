#pragma once

#include "engine/scene/component.h"

namespace vantry {

class Button;
class CanvasGroup;
class Label;

namespace Kestrune::Loading {

class ILoadComplete;

/// The loader, as its completion object sees it.
class ILoading {
public:
    virtual ~ILoading() = default;

    virtual bool IsTip() const = 0;
    /// Shows or hides the tip label, if tips are on.
    virtual void SetActiveTip(bool state) = 0;
    virtual bool IsProcessBar() const = 0;
    virtual Ref<Label> TipText() const = 0;
    virtual Ref<CanvasGroup> CanvasGroupProcessBar() const = 0;
    virtual float TimeFadeProcessBar() const = 0;
    /// The completion object, made at first use.
    virtual ILoadComplete& LoadComplete() = 0;

    /// Lets the scene activate and takes the screen away.
    virtual void LoadNextScene() = 0;
    /// A routine that waits `delay` seconds and then fades the group out.
    virtual Routine FadeOutCanvas(Ref<CanvasGroup> alpha, float delay) = 0;
    /// Starts to fade the bar out, in place of any other fade.
    virtual void FadeOutProcessBar() = 0;

    /// The running fade of a tip, the wait between two such fades, and the release of the scene.
    virtual Subscription DisposableTips() const = 0;
    virtual Subscription DisposableWaitTips() const = 0;
    virtual Subscription DisposableNextScene() const = 0;
};

/// Decides how a loading screen ends.
class ILoadComplete {
public:
    virtual ~ILoadComplete() = default;

    /// Called once, when the waiting is over. It must lead to `LoadNextScene` sooner or later.
    virtual void OnFinish(ILoading& iLoad) = 0;
    /// Called as each load begins, before the screen shows.
    virtual void Setup() = 0;
};

/// Releases the scene as soon as the waiting is over.
class LoadInstantComplete final : public ILoadComplete {
public:
    void OnFinish(ILoading& iLoad) override;
    void Setup() override {}
};

/// Shows a prompt, and releases the scene when the player taps a button. It must live as long as the loader.
class LoadAnyKeyComplete final : public ILoadComplete {
public:
    /// Seconds of game time from the end of the waiting until the prompt shows. The button works at once.
    float timeFade = 0.25f;
    Ref<SceneObject> objectAnyKey;
    Ref<Button> detect;

    void Describe(Fields& fields);
    void OnFinish(ILoading& iLoad) override;
    void Setup() override;

private:
    void LoadNextScene(ILoading& iLoad);

    Subscription promptTimer_;
};

}  // namespace Kestrune::Loading
}  // namespace vantry
