#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Install.h"
#include "engine/scene/Component.h"
#include "support/TemporaryFolder.h"

/// A headless run of the real engine on a virtual clock, with a fresh profile and the shipped data.
class TestApp {
public:
    static constexpr double FrameTime = 1.0 / 30;

    struct Options {
        std::uint64_t seed = 1;
        bool developer = false;
    };

    TestApp() : TestApp(Options{}) {}
    explicit TestApp(Options options, void (*install)(engine::Application&) = engine::Install);
    ~TestApp();

    engine::Application& App() { return *app; }
    std::filesystem::path Profile() const { return folder.Path() / "profile"; }

    /// Lets data name the test's own classes.
    template <class... T>
    void Register() {
        app->Types().Add<T...>();
    }

    /// Adds a data file, or hides the shipped one of that path if it has not been loaded yet.
    void WriteData(const std::string& path, std::string_view text) const;
    /// Instantiates a template given as text.
    engine::Ref<engine::GameObject> Spawn(std::string_view json);

    /// A new object with just this component.
    template <class T>
    engine::Ref<T> SpawnWith() {
        return engine::GameObject::Create(engine::TypeOf<T>().name)->template AddComponent<T>();
    }

    void Step(int frames = 1);
    /// Runs frames of exactly one physics step each.
    void StepPhysics(int steps = 1);
    void RunFor(double seconds);
    /// Runs frames until `done` holds; false if it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    /// Quits and makes a new application on the same profile and data.
    void Restart();

    /// Every line so far, as on standard error: "warning: ...".
    const std::vector<std::string>& Lines() const { return lines; }
    /// The texts of the error lines so far.
    const std::vector<std::string>& Errors() const { return errors; }
    /// How many lines contain the text.
    int Logged(std::string_view text) const;
    void ClearLog();

private:
    void Start();
    void Record(engine::LogLevel level, std::string_view text);

    Options options;
    void (*install)(engine::Application&);
    TemporaryFolder folder;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    int spawnCount = 0;
    std::unique_ptr<engine::Application> app;
};
