#pragma once

#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Preferences.h"
#include "engine/input/Input.h"
#include "engine/net/Network.h"
#include "engine/ui/EventSystem.h"
#include "publisher/core/BVBootstrapper.h"
#include "publisher/core/BVConfig.h"
#include "publisher/core/BVManager.h"
#include "support/GameApp.h"

using namespace BrevantCorp::Larchwood;
using engine::Json;
using engine::Preferences;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped publisher layer on the local providers, without a scene. An error line fails the test.
class PublisherFixture : public testing::Test {
protected:
    explicit PublisherFixture(TestApp::Options options = {}) : app(options) {}
    ~PublisherFixture() override { EXPECT_THAT(app.Errors(), IsEmpty()); }

    static BVManager& Facade() { return *BVManager::instance; }
    /// Change it before `Boot`.
    static BVConfig& Config() { return *BVConfig::Create(); }

    /// Creates the layer and runs until the first ads are loaded.
    void Boot() {
        BVBootstrapper::ExecuteBVManager();
        app.Step(10);
    }

    void Relaunch() {
        app.Restart();
        Boot();
    }

    static bool CanTap(std::string_view name) { return engine::EventSystem::FindTapPoint(name).has_value(); }

    void Tap(std::string_view name) {
        app.Step();
        const auto point = engine::EventSystem::FindTapPoint(name);
        ASSERT_TRUE(point) << name << " cannot be tapped";
        engine::Input::QueueFingerDown(*point);
        engine::Input::QueueFingerUp();
        app.Step(3);
    }

    /// The events that a local provider has recorded, but for those about ad revenue.
    std::vector<std::string> EventNames(const std::string& provider) const {
        std::vector<std::string> names;
        for (const Json& event : Events(provider)) {
            if (!event["name"].get<std::string>().starts_with("ad_")) names.push_back(event["name"]);
        }
        return names;
    }

    std::vector<Json> Events(const std::string& provider) const {
        std::vector<Json> events;
        std::ifstream file(app.Profile() / (provider + ".jsonl"));
        for (std::string line; std::getline(file, line);) events.push_back(Json::parse(line));
        return events;
    }

    GameApp app;
};
