#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class ScriptedPlayer;

/// A recorded game: one step per line. The steps are listed in docs/scripts.md.
class Script {
public:
    /// Throws, naming the line, for a step that cannot be understood.
    explicit Script(const std::filesystem::path& file);

    /// Plays the "pref" steps at the top, which come before the launch.
    void Prepare(ScriptedPlayer& player);
    /// Plays the rest. Throws, naming the line, when a step fails.
    void Play(ScriptedPlayer& player);

private:
    struct Step {
        /// The file, the line's number and its text.
        std::string place;
        bool isPreference;
        std::function<void(ScriptedPlayer&)> play;
    };

    std::vector<Step> steps;
    std::size_t next = 0;
};
