/*
 * Gives physics tests a running app, short ways to spawn bodies and a component that records
 * contacts and triggers. A test spawns objects, steps the app and then takes the notices of one
 * object as text. An error left in the app fails the test at its end.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/TestApp.h"

/// Writes down every notice that its object gets, as "enter Name".
class NoticeRecorder final : public engine::Component {
public:
    // Empties the list, so each call returns only what came since the last one.
    std::vector<std::string> Take() { return std::exchange(notices, {}); }

    /// Runs after each notice is written down.
    std::function<void(engine::Collider&)> reaction;

private:
    void OnContact(engine::Collider& other) override { Record("contact ", other); }
    void OnTriggerEnter(engine::Collider& other) override { Record("enter ", other); }
    void OnTriggerExit(engine::Collider& other) override { Record("exit ", other); }

    void Record(const char* what, engine::Collider& other) {
        notices.push_back(what + other.Owner().Name());
        // Comes last, when the other object's name has already been read.
        if (reaction) reaction(other);
    }

    std::vector<std::string> notices;
};

class PhysicsFixture : public testing::Test {
protected:
    // The recorder must be known before a test spawns JSON that names it.
    PhysicsFixture() { app.Register<NoticeRecorder>(); }
    void TearDown() override { EXPECT_THAT(app.Errors(), testing::IsEmpty()); }

    engine::Ref<engine::GameObject> Spawn(std::string_view name, std::string_view layer, engine::Vec3 at,
                                          std::string_view components) {
        // The components come without their outer braces, which the format adds.
        return app.Spawn(
            fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}], "components": {{{}}}}})",
                        name, layer, at.x, at.y, at.z, components));
    }

    engine::Ref<engine::GameObject> SpawnGround() {
        // Two metres thick and centred at -1, so the top lies at y = 0.
        return Spawn("Ground", "Default", {0, -1, 0}, R"("BoxCollider": {"size": [200, 2, 200]})");
    }

    engine::Ref<engine::Rigidbody> SpawnCrate(std::string_view name, engine::Vec3 at) {
        return Spawn(name, "Prop", at, R"("BoxCollider": {}, "Rigidbody": {"mass": 2}, "NoticeRecorder": {})")
            ->GetComponent<engine::Rigidbody>();
    }

    // The object needs a recorder: crates have one, the ground does not.
    static std::vector<std::string> Notices(engine::GameObject& object) {
        return object.GetComponent<NoticeRecorder>()->Take();
    }

    TestApp app;
};
