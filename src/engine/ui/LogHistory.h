#pragma once

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Module.h"

namespace engine {

/// The run's latest log lines, for the `LogViewer`.
class LogHistory final : public Module<LogHistory> {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    static constexpr std::size_t CAPACITY = 200;

    LogHistory() { Log::OnLine.Add(this, &LogHistory::Keep); }

    /// Oldest first.
    const std::deque<Line>& Lines() const { return lines; }
    /// How many lines there have been, the forgotten ones included.
    std::size_t Total() const { return total; }

private:
    void Keep(LogLevel level, std::string_view text) {
        if (lines.size() == CAPACITY) lines.pop_front();
        lines.push_back({level, std::string(text)});
        ++total;
    }

    std::deque<Line> lines;
    std::size_t total = 0;
};

}  // namespace engine
