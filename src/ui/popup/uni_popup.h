#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/widgets/canvas.h"
#include "foundation/reactive/subject_property.h"

namespace vantry::Kestrune::Panelkit {

/// A popup window, as the stack sees it.
class IUniPopupHandler {
public:
    virtual SceneObject& ThisSceneObject() const = 0;
    /// The canvas whose sorting order places the window among the others.
    virtual vantry::Canvas& Canvas() const = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
    virtual void UpdateSortingOrder(int sortingOrder) = 0;

protected:
    ~IUniPopupHandler() = default;
};

/// The base of a popup window: it is shown by activating its object.
class UniPopupBase : public Component, public IUniPopupHandler {
public:
    Ref<vantry::Canvas> canvas;

    void Describe(Fields& fields) override;

    SceneObject& ThisSceneObject() const final { return Object(); }
    vantry::Canvas& Canvas() const final { return *canvas; }
    void Show() override { Object().SetActive(true); }
    void Close() override { Object().SetActive(false); }
    void UpdateSortingOrder(int sortingOrder) override { canvas->sortingOrder = sortingOrder; }
};

/// The stack of open popups, each sorted above the one before. The windows belong to their scene; one that is
/// destroyed while open drops out of the stack.
class UniPopup {
public:
    /// Opens a window on top, even if it is open already.
    void Show(IUniPopupHandler& uniPopupHandler);
    /// First closes up to `number` windows from the top.
    void Show(IUniPopupHandler& uniPopupHandler, int number);
    void ShowAndHideAll(IUniPopupHandler& uniPopupHandler);
    /// Closes the top window. With none open it is an `InvalidOperationError`.
    void Hide();
    void HideAll();
    bool HasPoup(const IUniPopupHandler& uniPopupHandler) const;

    /// The sorting order just beneath the top window, announced after each show or hide.
    const Fluxtide::SubjectProperty<int>& SortingOrder() const { return sortingOrder_; }

private:
    /// The top window, or null.
    IUniPopupHandler* Top();
    void CloseTop(int number);

    std::vector<Ref<IUniPopupHandler>> stack_;
    Fluxtide::SubjectProperty<int> sortingOrder_;
};

}  // namespace vantry::Kestrune::Panelkit
