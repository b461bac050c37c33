/*
 * Loads each listed data file and counts what is wrong. Run counts error lines in the log, and
 * Report writes its findings to that same log, so errors logged by the assets and those found here
 * end in one total.
 */
#include "app/DataCheck.h"

#include "engine/assets/Assets.h"

using namespace engine;

bool DataCheck::Run() {
    // Some assets log their findings themselves.
    Log::OnLine.Add(this,
                    [this](LogLevel level, std::string_view) { errorCount += level == LogLevel::Error; });

    const std::vector<std::string> paths = Assets::Get().List("");
    for (const std::string& path : paths) {
        // The application has read the project's settings already.
        if (path != "project") CheckFile(path);
    }
    Log::Info("{} files checked, {} findings", paths.size(), errorCount);
    return errorCount == 0;
}

void DataCheck::CheckFile(const std::string& path) {
    // An exception ends the check of this file only. A DataError is reported as it stands, others
    // get the file's name in front.
    try {
        std::vector<std::string> findings;
        Assets::Get().LoadAny(path).Check(findings);
        for (const std::string& finding : findings) Report(Assets::FileName(path) + ": " + finding);
    } catch (const DataError& error) {
        Report(error.what());
    } catch (const std::exception& error) {
        Report(Assets::FileName(path) + ": " + error.what());
    }
}

void DataCheck::Report(const std::string& finding) {
    if (reported.insert(finding).second) Log::Write(LogLevel::Error, finding);
}
