/*
 * Drives the interface with a simulated finger, wheel and keyboard and checks which object takes
 * the input. Each test spawns canvases from JSON through the fixture, which counts the clicks of
 * the first button, and then compares that count, the result of a raycast or the text of finished
 * edits. Covered are canvas order, groups, clipping, dragging and text editing.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "support/Finger.h"

using namespace engine;

namespace {

// The centre of the 540 by 960 screen, where a rectangle without an anchor is placed.
const Vec2 MIDDLE{270, 480};

class EventSystemTest : public testing::Test {
protected:
    /// Counts the clicks of the first button in the template.
    Ref<GameObject> Spawn(std::string_view json) {
        const Ref<GameObject> root = app.Spawn(json);
        if (const auto button = root->GetComponentInChildren<Button>())
            button->OnClick.Add([this] { ++clicks; });
        // Runs a frame before the test touches the new objects.
        app.Step();
        return root;
    }

    Ref<GameObject> SpawnButton() {
        // The button spans x 170 to 370 and y 440 to 520. Its canvas order of 5 leaves room for a
        // canvas above and one below.
        return Spawn(R"({"components": {"Canvas": {"sortingOrder": 5}, "CanvasGroup": {}}, "children": [
          {"name": "Play", "components": {"RectTransform": {"size": [200, 80]}, "Button": {}},
           "children": [{"name": "Face", "components": {"Image": {}}}, {"components": {"Text": {}}}]}]})");
    }

    TestApp app;
    Finger finger{app};
    int clicks = 0;
};

}  // namespace

TEST_F(EventSystemTest, AClickBeginsAndEndsOnTheButtonEvenWhileTimeStands) {
    SpawnButton();
    Time::SetScale(0);
    // A press and a release that share no button count for nothing, in either direction.
    finger.Drag(MIDDLE, {10, 10});
    finger.Drag({10, 10}, MIDDLE);
    EXPECT_EQ(clicks, 0);

    // At the very edge, which the pressed look draws back from.
    finger.Drag(MIDDLE + Vec2(99, 0), MIDDLE + Vec2(99, 39));
    // The release at (369, 519) is one unit inside the corner at (370, 520), so a hit area that
    // shrank with the pressed look would miss it.
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, GroupsLockOrLetTheFingerThrough) {
    const Ref<CanvasGroup> group = SpawnButton()->GetComponent<CanvasGroup>();
    // The hit is the graphic inside the button, not the button itself, so the click has to find
    // its way up to the parent.
    EXPECT_EQ(EventSystem::Raycast(MIDDLE)->Name(), "Face");
    EXPECT_FALSE(EventSystem::Raycast({10, 10}));

    group->SetInteractable(false);
    finger.Tap("Play");
    EXPECT_EQ(clicks, 0);
    // A locked group still catches the finger, so nothing behind it could be pressed by accident.
    EXPECT_TRUE(EventSystem::Raycast(MIDDLE));

    group->SetBlocksRaycasts(false);
    EXPECT_FALSE(EventSystem::Raycast(MIDDLE));
    group->SetAlpha(0);
    EXPECT_FALSE(Finger::Sees("Play"));
}

TEST_F(EventSystemTest, OnlyAHigherEnabledCanvasCoversAButton) {
    const Ref<GameObject> above = Spawn(R"({"components": {"Canvas": {"sortingOrder": 6}, "Image": {}}})");
    SpawnButton();
    // Spawned last but sorted lowest: the sorting order decides, not the order of creation.
    Spawn(R"({"components": {"Canvas": {"sortingOrder": 4}, "Image": {}}})");
    // Pressed by position, because a covered button is not seen by its name.
    finger.Drag(MIDDLE, MIDDLE);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Finger::Sees("Play"));

    above->Components().front()->SetEnabled(false);
    finger.Tap("Play");
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AClickMayDestroyItsCanvasAndThrow) {
    const Ref<GameObject> root = SpawnButton();
    // The listener destroys the button while its event is still being raised, and the exception
    // then has to pass through that dead canvas into the log.
    root->GetComponentInChildren<Button>()->OnClick.Add([&] {
        root->DestroyNow();
        throw std::runtime_error("broken");
    });
    finger.Tap("Play");
    EXPECT_EQ(app.Errors().size(), 1u);
    EXPECT_FALSE(EventSystem::Raycast(MIDDLE));
}

TEST_F(EventSystemTest, AScrollViewClipsAndTakesADragAwayFromItsButtons) {
    // The view covers y 380 to 580. Its list is 500 + 100 = 600 high and starts at the top edge,
    // so "Last" begins far below the view.
    const Ref<ScrollView> view = Spawn(R"({"components": {"Canvas": {}}, "children": [
      {"components": {"RectTransform": {"size": [200, 200]}, "ScrollView": {"content": "List"}}, "children": [
        {"name": "List", "components": {"RectTransform": {"anchor": "StretchTop"}, "VerticalLayout": {"fitHeight": true}},
         "children": [{"components": {"RectTransform": {"size": [0, 500]}, "Image": {}, "Button": {}}},
                      {"name": "Last", "components": {"RectTransform": {"size": [0, 100]}, "Image": {}}}]}]}]})")
                                     ->GetComponentInChildren<ScrollView>();
    // At y 330 the long first item would be hit if the view did not clip it.
    EXPECT_FALSE(EventSystem::Raycast(MIDDLE - Vec2(0, 150)));
    EXPECT_FALSE(Finger::Sees("Last"));

    // A finger that wavers by 4 units still clicks, while one that travels 50 scrolls instead.
    finger.Drag(MIDDLE, MIDDLE + Vec2(0, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(view->Offset(), 0);

    finger.Drag(MIDDLE, MIDDLE + Vec2(0, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(view->Offset(), 50);

    Input::QueueWheel(MIDDLE, -100);
    app.Step();
    // The wheel stops at the end of the list: 600 of content less 200 of view.
    EXPECT_EQ(view->Offset(), 400);
    EXPECT_TRUE(Finger::Sees("List/Last"));
}

TEST_F(EventSystemTest, AnInputFieldEditsWholeCharactersAndEndsEachEditOnce) {
    const Ref<InputField> field =
        Spawn(R"({"components": {"Canvas": {}}, "children": [{"name": "Field", "components": {
        "RectTransform": {"size": [200, 50]}, "Image": {}, "Text": {"text": "old"}, "InputField": {"label": "."}}}]})")
            ->GetComponentInChildren<InputField>();
    std::vector<std::string> ends;
    field->OnEndEdit.Add([&](const std::string& text) { ends.push_back(text); });

    // Typed while no field is being edited, so it must not turn up in any result.
    finger.Type("nobody listens");
    finger.Tap("Field");
    Input::QueueText("жук!");
    // From "жук!" Left and Backspace leave "жу!", Home and Backspace change nothing, and Delete
    // leaves "у!". Right then puts the caret behind "у", where "х" makes "ух!". Each Cyrillic
    // letter is two bytes in UTF-8, so a step of one byte would break the text.
    for (const EditKey key : {EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace,
                              EditKey::Delete, EditKey::Right}) {
        Input::QueueKey(key);
    }
    finger.Type("х");

    finger.Tap("Field");
    Input::QueueText("cancelled");
    // Cancelling brings back "ух!" and still reports the end of the edit.
    Input::QueueKey(EditKey::Cancel);

    finger.Tap("Field");
    Input::QueueText("left");
    // A press outside the field ends the edit and keeps the text.
    finger.Drag({10, 10}, {10, 10});

    finger.Tap("Field");
    // Deactivating the field in the middle of an edit ends it too, and the two frames after it
    // must not report a second end.
    field->Owner().SetActive(false);
    app.Step(2);
    EXPECT_EQ(ends, (std::vector<std::string>{"ух!", "ух!", "left", "left"}));
}
