/*
 * Spawns small scene components one at a time and checks how they react to global events, touches
 * and the camera. The results string collects a letter for each event heard, 'V' for a victory and
 * 'C' for a control start, so its length shows whether something was announced too often.
 */
#include "../LevelPlayTest.h"

using namespace engine;

namespace {

using SceneComponents = LevelPlayTest;

TEST_F(SceneComponents, EventsPassFromASenderToTheListenersThatAreEnabled) {
    const Ref<GameObject> relay = app.Spawn(R"({"components": {
        "SendGlobalEvent": {"eventType": "Victory"},
        "EventToAction": {"eventType": "SkipLevel", "action": [{"target": ":SendGlobalEvent", "method": "SendEvent"}]}}})");
    app.Step(5);
    EXPECT_EQ(results, "V") << "once by itself";

    relay->SetActive(false);
    // Sent while the relay is inactive, so it is lost. Switching the relay on again neither
    // catches up on it nor makes the sender repeat its first event.
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::SkipLevel);
    relay->SetActive(true);
    app.Step(5);
    EXPECT_EQ(results, "V");
    GlobalEventsSystem::Instance()->Invoke(GlobalEventType::SkipLevel);
    EXPECT_EQ(results, "VV");
}

TEST_F(SceneComponents, TheTutorialAnnouncesOnlyTheFirstTouch) {
    GlobalEventsSystem::Instance()->Subscribe(GlobalEventType::ControlStart, [this] { results += 'C'; });
    constexpr std::string_view TUTORIAL = R"({"components": {"ControlTutorialUiController": {}}})";
    // A destroyed tutorial must no longer listen; otherwise the first drag would be announced
    // twice.
    app.Spawn(TUTORIAL)->DestroyNow();
    app.Spawn(TUTORIAL);
    Drag();
    Drag();
    EXPECT_EQ(results, "C");

    Input::QueueFingerDown({200, 300});
    app.Step();
    // The finger is already down, and the announcement comes during the spawn, without a further
    // step.
    app.Spawn(TUTORIAL);
    EXPECT_EQ(results, "CC") << "a touch in the frame of its making";
    Release();
    Drag();
    EXPECT_EQ(results, "CC");
}

TEST_F(SceneComponents, ABillboardFacesTheMainCamera) {
    app.Spawn(R"({"position": [5, 0, 0], "components": {"Camera": {}}})");
    const Ref<GameObject> sign = app.Spawn(R"({"components": {"Billboard": {}}})");
    app.Step();
    // The sign stands at the origin and the camera at x = 5, so facing it means looking along +x.
    EXPECT_NEAR(sign->Forward().x, 1, 1e-4);
}

TEST_F(SceneComponents, OnlyTheFirstDueBoosterThatIsNotTakenIsOffered) {
    const auto offered = [&](int levelIndex) {
        Preferences::SetInt("CurrentLevelIndex", levelIndex);
        const Ref<GameObject> root = app.Spawn(R"({"components": {"BoostersController": {"boosters": [
                {"booster": "Late", "startOnLevel": 3}, {"booster": "Early", "startOnLevel": 2}]}},
            "children": [{"name": "Late", "active": false, "components": {"Booster": {"boosterName": "Late"}}},
                         {"name": "Early", "active": false, "components": {"Booster": {"boosterName": "Early"}}}]})");
        app.Step();
        // If both were shown, the names would join to "LateEarly" and match no expected value.
        const std::string names =
            std::string(IsShown(root, "Late") ? "Late" : "") + (IsShown(root, "Early") ? "Early" : "");
        // Marks the booster on offer as taken, so it must follow the reading of the names. If none
        // is offered, nothing is taken.
        GlobalEventsSystem::Instance()->Invoke(GlobalEventType::RewardedWatched);
        return names;
    };
    EXPECT_EQ(offered(0), "");
    // Index 2 is level 3, where both boosters are due. The order of the list decides, so Late
    // comes before Early although it starts later.
    EXPECT_EQ(offered(2), "Late");
    EXPECT_EQ(offered(2), "Early");
    EXPECT_EQ(offered(2), "");
}

}  // namespace
