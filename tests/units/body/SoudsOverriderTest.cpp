/*
 * Checks which voice clips an AudioFeedback holds once a unit has spawned, by comparing clip names
 * in order. The small tests build units from JSON around three clips written by the fixture, and
 * another spawns the shipped unit templates. The destructor also requires an error log that is
 * empty, which is the whole check for units that have nothing to change.
 */
#include <gmock/gmock.h>

#include "engine/feedback/AudioFeedback.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "support/GameApp.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class SoudsOverriderTest : public testing::Test {
protected:
    SoudsOverriderTest() {
        for (const std::string name : {"Thud", "Low", "High"}) {
            app.WriteData("test/" + name, R"({"class": "AudioClip", "layers": [{}]})");
        }
    }

    ~SoudsOverriderTest() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    // The members are followed by a comma, so they must not be empty or end in one. The
    // PauseFeedback stands first so that the audio feedback has to be found by its type and not by
    // its place.
    std::vector<std::string> ClipsOf(const std::string& rootMembers) {
        const Ref<GameObject> unit = app.Spawn("{" + rootMembers + R"(, "children": [{"components": {
            "FeedbackPlayer": {"feedbacks": [{"class": "PauseFeedback"},
                                             {"class": "AudioFeedback", "clips": ["test/Thud"]}]},
            "SoudsOverrider": {"manSounds": ["test/Low"], "womanSounds": ["test/High"]}}}]})");
        std::vector<std::string> names;
        for (const auto& clip :
             unit->GetComponentInChildren<FeedbackPlayer>()->Find<AudioFeedback>()->clips) {
            names.push_back(clip->Name());
        }
        return names;
    }

    GameApp app;
};

TEST_F(SoudsOverriderTest, TheNameOfTheAgentsObjectPicksTheVoices) {
    const std::string agent = R"("components": {"NavMeshAgent": {}, "NavAgent": {}}, )";
    EXPECT_THAT(ClipsOf(agent + R"("name": "OldWoman2")"), ElementsAre("Thud", "High"));
    // The capital letter counts: "OldWoman2" contains "Woman" and gets the high voice, while
    // "Policewoman" does not and gets the low one.
    EXPECT_THAT(ClipsOf(agent + R"("name": "Policewoman")"), ElementsAre("Thud", "Low"));
}

TEST_F(SoudsOverriderTest, EveryShippedHumanPlacedInALevelCriesInTheVoicesOfItsSex) {
    const auto hurtVoices = [&](const std::string& unit) {
        // The unit is a child of a plain object, as in a level, and is given no name here, so the
        // choice rests on what its template brings.
        const Ref<GameObject> level =
            app.Spawn(R"({"children": [{"template": "templates/units/)" + unit + R"("}]})");
        std::vector<std::string> names;
        for (const auto& clip :
             level->FindDescendant("HurtFx")->GetComponent<FeedbackPlayer>()->Find<AudioFeedback>()->clips) {
            names.push_back(clip->Name());
        }
        return names;
    };
    for (const std::string woman : {"Woman", "Woman", "StrollingWoman", "WalkingWoman"}) {
        // The match is exact, so a clip of the other sex or a leftover one would fail it.
        EXPECT_THAT(hurtVoices(woman), ElementsAre("WomanOuch1", "WomanOuch2")) << woman;
    }
    for (const std::string man : {"Man", "Man2", "Guard", "Gunner", "WalkingMan"}) {
        EXPECT_THAT(hurtVoices(man), ElementsAre("ManOuch1", "ManOuch2")) << man;
    }
}

TEST_F(SoudsOverriderTest, DoesNothingWithoutAnAgentAPlayerOrAnAudioFeedback) {
    // The name alone is not enough: without an agent the clips stay as they were.
    EXPECT_THAT(ClipsOf(R"("name": "Woman")"), ElementsAre("Thud"));
    // The first unit has no feedback player, the second a player without an audio feedback. Both
    // must spawn without logging an error.
    app.Spawn(R"({"components": {"NavMeshAgent": {}, "NavAgent": {}, "SoudsOverrider": {}}})");
    app.Spawn(
        R"({"components": {"NavMeshAgent": {}, "NavAgent": {}, "FeedbackPlayer": {}, "SoudsOverrider": {}}})");
}

}  // namespace
