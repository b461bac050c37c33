#pragma once

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Preferences.h"
#include "engine/scene/World.h"
#include "framework/systems/events/GlobalEventsSystem.h"
#include "levelplay/levels/LevelsList.h"
#include "publisher/core/AnalyticsManager.h"
#include "publisher/core/BVManager.h"
#include "services/local/LocalAds.h"
#include "support/Finger.h"
#include "support/GameApp.h"

using engine::Preferences;
using Kelvane::Systems::GlobalEvents::GlobalEventType;
using services::AdOutcome;

/// The shipped game on two empty levels, whose results the test raises. An error line fails the test.
class GameScreensTest : public testing::Test {
protected:
    GameScreensTest() {
        app.WriteData("levels/First", "{}");
        app.WriteData("levels/Second", "{}");
        app.WriteData("resources/Settings/LevelsList",
                      R"({"class": "LevelsList", "levels": ["levels/First", "levels/Second"]})");
    }
    ~GameScreensTest() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    void Launch(AdOutcome ads = AdOutcome::Reward) {
        app.Launch();
        services::LocalAds::Get().SetUnattended(ads);
        app.RunFor(1);
    }

    /// Both wait until an ad or the next screen has had its time.
    void Raise(GlobalEventType type) {
        Kelvane::Systems::GlobalEvents::GlobalEventsSystem::Instance()->Invoke(type);
        app.RunFor(1.5);
    }
    void Tap(std::string_view name) {
        finger.Tap(name);
        app.RunFor(2);
    }

    static int Wins() { return LevelsList::Required().CurrentLevelIndexWithRounds(); }

    static int Counted(int key) {
        const auto& session = BrevantCorp::Larchwood::BVManager::instance->analyticsManager()->GetSession();
        for (const auto& [name, count] : session.events) {
            if (name == fmt::format("custom_event_{}", key)) return count;
        }
        return 0;
    }

    /// The first active object of that name.
    static engine::Ref<engine::GameObject> Active(std::string_view name) {
        engine::Ref<engine::GameObject> found;
        engine::World::VisitActive([&](engine::GameObject& object) {
            if (!found && object.Name() == name) found = object;
        });
        return found;
    }

    /// The game runs and sounds, with this one of its screens up.
    static void ExpectScreen(std::string_view view) {
        EXPECT_EQ(engine::Time::Scale(), 1);
        EXPECT_EQ(engine::Audio::ListenerVolume(), 1);
        for (const std::string_view name : {"PlayView", "VictoryView", "DefeatView"}) {
            EXPECT_EQ(static_cast<bool>(Active(name)), name == view) << name;
        }
    }

    GameApp app;
    Finger finger{app};
};
