/*
 * Owns one engine application at a time and steps it by hand, so its clock moves only when a test
 * asks. Data written by a test goes to a temporary folder listed ahead of the shipped data, and
 * log lines are copied into vectors. The folder and those vectors outlive a Restart, the
 * application does not.
 */
#include "support/TestApp.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

using namespace engine;

TestApp::TestApp(Options options, void (*install)(Application&)) : options(options), install(install) {
    Start();
    Log::OnLine.Add(this, &TestApp::Record);
}

TestApp::~TestApp() {
    // The log is let go last, so that lines from quitting are still recorded.
    if (app) app->Quit();
    app.reset();
    Log::OnLine.Remove(this, &TestApp::Record);
}

void TestApp::WriteData(const std::string& path, std::string_view text) const {
    folder.Write("data/" + Assets::FileName(path), text);
}

Ref<GameObject> TestApp::Spawn(std::string_view json) {
    // A new path each time, as text written to a path already loaded would not be seen.
    const std::string path = fmt::format("spawned/Object{}", ++spawnCount);
    WriteData(path, json);
    return Assets::Load<Template>(path)->Instantiate();
}

void TestApp::Step(int frames) {
    for (int i = 0; i < frames; ++i) app->Step(FrameTime);
}

void TestApp::StepPhysics(int steps) {
    for (int i = 0; i < steps; ++i) app->Step(Time::FixedDelta);
}

void TestApp::RunFor(double seconds) {
    // Rounds to whole frames: 0.5 s at 1/30 s each is 15 steps.
    Step(static_cast<int>(std::lround(seconds / FrameTime)));
}

bool TestApp::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the clock, so one that comes true on the last frame still
    // counts.
    for (const double end = Time::UnscaledNow() + seconds; !done(); Step()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void TestApp::Restart() {
    app->Quit();
    app.reset();
    Start();
}

int TestApp::Logged(std::string_view text) const {
    const auto matches = [&](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(lines, matches));
}

void TestApp::ClearLog() {
    lines.clear();
    errors.clear();
}

void TestApp::Start() {
    app = std::make_unique<Application>(
        LaunchSettings{.dataFolders = {folder.Path() / "data", Assets::ShippedFolder()},
                       .profileFolder = Profile(),
                       .seed = options.seed,
                       .headless = true,
                       .developer = options.developer});
    install(*app);
}

void TestApp::Record(LogLevel level, std::string_view text) {
    lines.push_back(fmt::format("{}: {}", Log::Prefix(level), text));
    if (level == LogLevel::Error) errors.emplace_back(text);
}
