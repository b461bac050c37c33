/*
 * Copies new log lines from `LogHistory` into labels. `linesSeen` is compared with the history's
 * running total, so a closed window adds no labels, and `Open` catches up on what it missed.
 */
#include "engine/ui/LogViewer.h"

#include "engine/ui/Layout.h"
#include "engine/ui/LogHistory.h"
#include "engine/ui/Text.h"

namespace engine {

void LogViewer::Describe(TypeBuilder<LogViewer>& type) {
    type.Field("window", &LogViewer::window);
    type.Field("scrollView", &LogViewer::scrollView);
    type.Field("list", &LogViewer::list);
    type.Field("line", &LogViewer::line);
    type.Field("warningColor", &LogViewer::warningColor);
    type.Field("errorColor", &LogViewer::errorColor);
}

void LogViewer::Open() {
    window->SetActive(true);
    AddNewLines();
    scrollView->ScrollTo(scrollView->MaxOffset());
}

void LogViewer::OnFrame() {
    if (!window || !window->IsActive() || linesSeen == LogHistory::Get().Total()) return;
    // Asked before the new labels move the end; within one unit of it still counts.
    const bool atEnd = scrollView->Offset() >= scrollView->MaxOffset() - 1;
    AddNewLines();
    if (atEnd) scrollView->ScrollTo(scrollView->MaxOffset());
}

void LogViewer::AddNewLines() {
    const LogHistory& history = LogHistory::Get();
    // Lines that the history has already dropped are skipped: with 250 new ones and 200 kept, 200
    // are copied.
    const auto count =
        static_cast<std::ptrdiff_t>(std::min(history.Total() - linesSeen, history.Lines().size()));
    // A copy, since making the labels may log.
    const std::vector<LogHistory::Line> news(history.Lines().end() - count, history.Lines().end());
    // Set before the labels are made, so that a line logged meanwhile still counts as new on the
    // next frame.
    linesSeen = history.Total();

    for (const auto& [level, text] : news) {
        const Ref<Text> label = line->Instantiate(list)->GetComponentInChildren<Text>();
        label->SetText(text);
        if (level != LogLevel::Info) label->SetColor(level == LogLevel::Warning ? warningColor : errorColor);
    }
    while (list->Children().size() > LogHistory::CAPACITY) list->Children().front()->DestroyNow();
    // Done at once, because the callers read `MaxOffset` right after this.
    Layout::Rebuild(*window);
}

}  // namespace engine
