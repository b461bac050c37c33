#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Scenes.h"
#include "framework/RegisterFramework.h"
#include "support/TestApp.h"

/// The engine and the framework with the shipped start-up scenes, in front of an empty game scene.
struct FrameworkTest : testing::Test {
    FrameworkTest() { app.WriteData("scenes/Game", "{}"); }

    /// Replaces a shipped settings asset by one with these fields.
    void WriteSettings(const std::string& name, const std::string& fields) {
        app.WriteData("resources/Settings/" + name, fmt::format(R"({{"class": "{}", {}}})", name, fields));
    }

    bool Reaches(const std::string& scene) {
        return app.RunUntil([&] { return engine::Scenes::ActiveName() == scene; }, 2);
    }

    void StartUp() {
        engine::Scenes::Load("Initialization");
        ASSERT_TRUE(Reaches("Game"));
        app.ClearLog();
    }

    TestApp app{{}, [](engine::Application& application) {
                    engine::Install(application);
                    RegisterFramework(application.Types());
                }};
};
