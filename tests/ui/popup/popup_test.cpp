/*
 * Checks a stack of popup windows: the canvas order it gives each one, and which one a finger can
 * close. The fixture builds three inactive windows whose back buttons call Hide on one shared
 * stack, and records the orders the stack announces. The tests open and close windows, then
 * compare that record.
 */
#include "engine/widgets/interface.h"
#include "support/fingers.h"
#include "ui/components.h"
#include "ui/controls/uni_button.h"
#include "ui/popup/uni_popup.h"

namespace vantry::Kestrune::Panelkit {
namespace {

using testing::ElementsAre;

class PopupTest : public FingerTest {
protected:
    PopupTest() {
        RegisterUiComponents(Service<ComponentRegistry>());
        SceneObject& canvas = Build("Canvas: {}");
        // Made in reverse, so that the hierarchy's order cannot stand in for the stack's.
        for (Ref<UniPopupBase>* popup : {&c, &b, &a}) {
            SceneObject& window =
                Build("{prefab: prefabs/ui/popup, active: false, UniPopupBase: {canvas: .}}", &canvas);
            // Hide closes the top popup, not the button's own window, so a tap reaching a lower
            // window would close the wrong one.
            window.Find("btnBack")->Require<UniButton>().onClick.Add([this] { stack.Hide(); });
            *popup = window.Require<UniPopupBase>();
        }
        stack.SortingOrder().Subscribe([this](int order) { beneath.push_back(order); });
    }

    static const SceneObject& BackOf(const Ref<UniPopupBase>& popup) { return *popup->Object().Find("btnBack"); }

    UniPopup stack;
    Ref<UniPopupBase> a, b, c;
    std::vector<int> beneath;
};

TEST_F(PopupTest, PopupsStackAndOnlyTheTopOneCanBeClosedByAFinger) {
    for (const auto& popup : {a, b, c}) stack.Show(*popup);
    EXPECT_EQ(c->canvas->sortingOrder, 30);
    EXPECT_FALSE(Service<Interface>().TapPositionOf(BackOf(b)));

    for (const auto& popup : {c, b, a}) {
        EXPECT_TRUE(stack.HasPoup(*popup));
        Tap(BackOf(popup));
        EXPECT_FALSE(stack.HasPoup(*popup) || popup->Object().ActiveSelf());
    }
    EXPECT_THROW(stack.Hide(), InvalidOperationError);
    // One value per successful call, the order of the popup under the top one or 0: the shows give
    // 0, 10, 20 and the taps 10, 0, 0.
    EXPECT_THAT(beneath, ElementsAre(0, 10, 20, 10, 0, 0));
}

TEST_F(PopupTest, ShowingCanFirstCloseSomeOrAll) {
    stack.Show(*a);
    // A negative count closes none. Later, 1 closes only b, and 5, more than the two open, closes
    // both.
    stack.Show(*b, -3);
    stack.Show(*c, 1);
    EXPECT_TRUE(a->Object().ActiveSelf());
    EXPECT_FALSE(b->Object().ActiveSelf());
    stack.Show(*b, 5);
    stack.Show(*c);
    stack.ShowAndHideAll(*a);
    EXPECT_FALSE(stack.HasPoup(*b));
    stack.HideAll();
    EXPECT_FALSE(a->Object().ActiveSelf());
    EXPECT_THAT(beneath, ElementsAre(0, 10, 10, 0, 10, 0, 0));
}

TEST_F(PopupTest, AWindowDestroyedWhileOpenLeavesTheStack) {
    stack.Show(*a);
    stack.Show(*b);
    b->Object().DestroyNow();
    stack.Show(*c);
    // c takes the 20 that b had; with b still counted it would get 30.
    EXPECT_EQ(c->canvas->sortingOrder, 20);
}

}  // namespace
}  // namespace vantry::Kestrune::Panelkit
