/*
 * Drives views and progress bars through their animations frame by frame and checks the state
 * halfway and at the end. The popup fades and slides linearly for one second each way, so halfway
 * values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/flow/Progressor.h"
#include "engine/flow/View.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TestApp.h"

using namespace engine;

namespace {

constexpr std::string_view POPUP = R"({"components": {"CanvasGroup": {},
    "View": {"startHidden": true, "showTime": 1, "hideTime": 1, "ease": "Linear", "hiddenOffset": [0, -100]}}})";

TEST(View, ComesAndGoesWhileTheGameStandsStill) {
    TestApp app;
    // Game time stands still from here on, so the view has to run on real frame time.
    Time::SetScale(0);
    const Ref<GameObject> popup = app.Spawn(POPUP);
    const Ref<View> view = popup->GetComponent<View>();
    const Ref<CanvasGroup> group = popup->GetComponent<CanvasGroup>();
    app.Step();
    EXPECT_FALSE(popup->IsActive());

    view->Show();
    // Fifteen frames are about half the second: alpha 0.5, and half of the offset of -100. The
    // tolerance is roughly one frame.
    app.Step(15);
    EXPECT_NEAR(group->Alpha(), 0.5f, 0.04f);
    EXPECT_NEAR(popup->LocalPosition().y, -50, 4);
    // A second call must not start over: 15 and 17 frames together complete the second, 17 alone
    // would not.
    view->Show();
    app.Step(17);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(popup->LocalPosition().y, 0);

    view->Hide();
    app.Step(15);
    EXPECT_TRUE(popup->IsActive());
    // Input is cut off as soon as hiding begins, while the popup is still visible.
    EXPECT_FALSE(group->Interactable());
    app.Step(17);
    EXPECT_FALSE(popup->IsActive());
}

TEST(View, StaysWhenShownBeforeItsFirstFrameOrOnItsWayOut) {
    TestApp app;
    const Ref<GameObject> popup = app.Spawn(POPUP);
    const Ref<View> view = popup->GetComponent<View>();
    // Called before the first frame, this must win over startHidden.
    view->Show();
    app.RunFor(2);
    ASSERT_TRUE(popup->IsActive());

    view->Hide();
    app.RunFor(0.5);
    view->Show();
    app.RunFor(2);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(popup->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_TRUE(popup->GetComponent<CanvasGroup>()->Interactable());
}

TEST(Progressor, RollsItsTargetsOnceVisibleAndNeverPastItsRange) {
    TestApp app;
    const Ref<GameObject> bar = app.Spawn(R"({"active": false, "components": {"Progressor": {"duration": 1},
        "Image": {}, "ProgressFill": {}, "Text": {}, "ProgressText": {"suffix": "%"}}})");
    const Ref<Progressor> progressor = bar->GetComponent<Progressor>();
    progressor->InstantSetValue(68);
    progressor->SetValue(102);
    // The bar is inactive, so these two seconds must not use up the roll.
    app.RunFor(2);

    bar->SetActive(true);
    EXPECT_EQ(bar->GetComponent<Text>()->GetText(), "68%");
    // An even roll would stand near 0.68 + 0.3 * 0.32 = 0.78 here; the bounds leave room for
    // easing. The 102 ends at 100.
    app.RunFor(0.3);
    EXPECT_GT(bar->GetComponent<Image>()->FillAmount(), 0.7f);
    EXPECT_LT(bar->GetComponent<Image>()->FillAmount(), 0.95f);
    app.RunFor(1);
    EXPECT_EQ(bar->GetComponent<Text>()->GetText(), "100%");
}

}  // namespace
