#pragma once

#include <deque>
#include <string>

#include "app/MainLoop.h"

/// Does what a player would, through the same input path as a finger. Each action runs the frames it takes
/// and throws when it fails. Points are fractions of the screen from its top left; times are unscaled
/// seconds.
class ScriptedPlayer final : public engine::Object {
public:
    explicit ScriptedPlayer(MainLoop& loop);

    void Wait(double seconds);
    /// Waits for a log line, later than the last one found, that contains one of the texts between the "|".
    void WaitForLine(std::string_view texts, double seconds);

    void Press(engine::Vec2 point);
    void Drag(engine::Vec2 point, double seconds);
    void Release();
    /// Gives the interface object a moment to appear. Of several names between "|", the first one visible.
    void Tap(std::string_view names);
    void TypeAndConfirm(std::string text);

    /// Throws unless time runs at its normal speed, the volume is what the player chose, and the named
    /// interface object is in sight with nothing over it.
    void ExpectSettled(std::string_view view) const;

    /// Comes back with the frame that spans the time away, so that later waits count from the return.
    void LeaveApplication(double seconds);
    void TakeScreenshot(const std::filesystem::path& file);
    /// Logs a hash of every active object's pose.
    void LogDigest();

private:
    void RunFrame();
    /// Answers false when `done` still does not hold after `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    void RunUntilInputIsSeen();
    void NoteLogLine(engine::LogLevel level, std::string_view text);

    MainLoop& loop;
    std::deque<std::string> unreadLines;
    /// In pixels.
    engine::Vec2 finger{0};
};
