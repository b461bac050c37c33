/*
 * Turns scripted actions into queued input and frames of the main loop. An action queues what a
 * finger or keyboard would send, then runs frames until the input queue is empty, a condition
 * holds or its time is up. The frames all go through RunFrame, so a game that has quit or failed
 * to start ends a waiting action with an exception. Log lines arrive through a listener and
 * collect in a queue that WaitForLine consumes. The finger's position is kept between actions, so
 * that a drag starts where the last one left it.
 */
#include "app/ScriptedPlayer.h"

#include <bit>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "levelplay/ui/SoundControl.h"

using namespace engine;

namespace {

// Unscaled seconds for which Tap runs frames before it gives up.
constexpr double TAP_PATIENCE = 2;
/// Frame times add up to a hair less than the whole seconds they stand for.
constexpr double ROUNDING = 1e-6;

// Flips y, as scripts measure from the top and the input from the bottom. On a 540 by 960 screen,
// (0.5, 0.25) becomes (270, 720).
Vec2 InPixels(Vec2 fractions) {
    return Vec2(fractions.x, 1 - fractions.y) * Vec2(Application::Get().screenSize);
}

/// Whether `test` holds for one of the alternatives between the "|", tried from the left.
template <class Test>
bool AnyOf(std::string_view alternatives, Test&& test) {
    while (true) {
        const std::size_t bar = alternatives.find('|');
        // After the last bar, `bar` is npos and substr takes the whole rest. An empty list is
        // tested once, as one empty alternative.
        if (test(alternatives.substr(0, bar))) return true;
        if (bar == std::string_view::npos) return false;
        alternatives.remove_prefix(bar + 1);
    }
}

}  // namespace

ScriptedPlayer::ScriptedPlayer(MainLoop& loop) : loop(loop) {
    Log::OnLine.Add(this, &ScriptedPlayer::NoteLogLine);
}

void ScriptedPlayer::Wait(double seconds) {
    // The condition never holds, so the false that comes back only means that the time is up.
    RunUntil([] { return false; }, seconds);
}

void ScriptedPlayer::WaitForLine(std::string_view texts, double seconds) {
    const auto found = [&] {
        bool matches = false;
        // The matching line is popped too, since the loop's step runs before its condition is
        // checked again. Later lines stay for the next wait.
        for (; !matches && !unreadLines.empty(); unreadLines.pop_front()) {
            const std::string_view line = unreadLines.front();
            matches = AnyOf(texts, [&](std::string_view text) { return line.find(text) != line.npos; });
        }
        return matches;
    };
    if (!RunUntil(found, seconds)) throw std::runtime_error("no such line came in time");
}

void ScriptedPlayer::Press(Vec2 point) {
    finger = InPixels(point);
    Input::QueueFingerDown(finger);
    RunUntilInputIsSeen();
}

void ScriptedPlayer::Drag(Vec2 point, double seconds) {
    const Vec2 from = finger;
    const double start = Time::UnscaledNow();
    for (float along = 0; along < 1;) {
        const double elapsed = Time::UnscaledNow() + Time::UnscaledDelta() - start;
        // The elapsed time includes the frame about to run, taken to be as long as the last. With
        // frames of 0.25 s, a drag of 1 s moves to 0.25, 0.5, 0.75 and then exactly 1. A drag of 0
        // seconds jumps to 1 without dividing.
        along = elapsed + ROUNDING < seconds ? static_cast<float>(elapsed / seconds) : 1;
        finger = glm::mix(from, InPixels(point), along);
        Input::QueueFingerMove(finger);
        RunUntilInputIsSeen();
    }
}

void ScriptedPlayer::Release() {
    Input::QueueFingerUp();
    RunUntilInputIsSeen();
}

void ScriptedPlayer::Tap(std::string_view names) {
    std::optional<Vec2> point;
    const auto found = [&] {
        return AnyOf(names, [&](std::string_view name) {
            // The test also stores the point, which Tap uses once the search succeeds. An empty
            // name is not looked up.
            return !name.empty() && (point = EventSystem::FindTapPoint(name)).has_value();
        });
    };
    if (!RunUntil(found, TAP_PATIENCE)) throw std::runtime_error("nothing of that name is visible");
    finger = *point;
    Input::QueueFingerDown(finger);
    Release();
}

void ScriptedPlayer::TypeAndConfirm(std::string text) {
    Input::QueueText(std::move(text));
    Input::QueueKey(EditKey::Confirm);
    RunUntilInputIsSeen();
}

void ScriptedPlayer::ExpectSettled(std::string_view view) const {
    if (Time::Scale() != 1) throw std::runtime_error(fmt::format("the time scale is {}", Time::Scale()));
    const float chosen = SoundControl::IsSoundOn() ? 1 : 0;
    // Compared exactly, so a volume halfway through a fade fails.
    if (Audio::ListenerVolume() != chosen) {
        throw std::runtime_error(fmt::format("the volume is {}, not {}", Audio::ListenerVolume(), chosen));
    }
    if (!EventSystem::FindTapPoint(view)) throw std::runtime_error("that is hidden or covered");
}

void ScriptedPlayer::LeaveApplication(double seconds) {
    loop.StayInBackground(seconds);
    RunFrame();
}

void ScriptedPlayer::TakeScreenshot(const std::filesystem::path& file) {
    Window::Get().SaveScreenshot(file);
}

void ScriptedPlayer::LogDigest() {
    // 64-bit FNV-1a, a number at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    World::VisitActive([&](const GameObject& object) {
        const auto& [p, r, s] = object.WorldPose();
        for (const float number : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) {
            // Hashes the bits, not the value, so even 0 and -0 count as different.
            hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001b3;
        }
    });
    Log::Info("digest {:016x}", hash);
}

void ScriptedPlayer::RunFrame() {
    // Checked before the frame, so an action whose condition comes true in the frame that quits
    // still succeeds; the next frame throws.
    if (Application::Get().HasQuit()) throw std::runtime_error("the game was closed");
    if (loop.HasStartUpFailed()) throw std::runtime_error("the game could not start");
    loop.RunFrame();
}

bool ScriptedPlayer::RunUntil(const std::function<bool()>& done, double seconds) {
    // The condition is tested before the clock, so it counts even with 0 seconds or in the last
    // frame. Taking off ROUNDING keeps a wait of 1 s from running an extra frame when the clock
    // shows 0.9999999.
    for (const double end = Time::UnscaledNow() + seconds - ROUNDING; !done(); RunFrame()) {
        if (Time::UnscaledNow() >= end) return false;
    }
    return true;
}

void ScriptedPlayer::RunUntilInputIsSeen() {
    while (!Input::IsQueueEmpty()) RunFrame();
}

void ScriptedPlayer::NoteLogLine(LogLevel level, std::string_view text) {
    // The level's prefix is part of the stored line, so WaitForLine can match it too.
    unreadLines.push_back(fmt::format("{}: {}", Log::Prefix(level), text));
}
