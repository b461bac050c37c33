/*
 * Checks that saved preferences survive relaunches, killed processes, a garbage file and a full
 * disk. A store opened on the fixture's file serves the static calls, and each inner scope closes
 * it, so that the next store has to read from disk. The fixture gathers log lines, by which the
 * tests tell a reported problem from a silent one.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PreferenceStore : public testing::Test, public Object {
protected:
    PreferenceStore() {
        Log::OnLine.Add(this, [this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }

    /// Has another process count up under "count", and kills it when it has confirmed `writes` writes.
    void KillAWriterAfter(int writes) const {
        // The writer sends one byte through the pipe after each SetInt has returned, so a byte
        // read here stands for a finished write.
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            const Preferences store(file);
            do {
                Preferences::SetInt("count", Preferences::GetInt("count") + 1);
            } while (write(ends[1], "+", 1) == 1);
            // Leaves without running the destructors and exit handlers that the fork copied from
            // the test process.
            _exit(1);
        }
        // With this end still open here, the read below would wait forever if the writer died
        // early.
        close(ends[1]);
        for (char confirmation; writes > 0 && read(ends[0], &confirmation, 1) == 1;) --writes;
        kill(writer, SIGKILL);
        // The writer must be gone before the caller opens the same file.
        waitpid(writer, nullptr, 0);
        close(ends[0]);
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "prefs.db";
    std::vector<std::string> lines;
};

/// While this exists no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        // The hard limit stays as it was, because an ordinary process could not raise it again.
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    // Initialized before the constructor's body runs, so the signal is already ignored when the
    // limit drops; by default it would end the process.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit before;
};

TEST_F(PreferenceStore, KeepsValuesByTypeAcrossLaunches) {
    {
        const Preferences store(file);
        Preferences::SetInt("gone", 1);
        Preferences::DeleteAll();
        Preferences::SetInt("int", -3);
        Preferences::SetFloat("float", 2);
        Preferences::SetString("'); DROP TABLE prefs; --", "Русский");
    }
    const Preferences store(file);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("float"), 2);
    EXPECT_EQ(Preferences::GetString("'); DROP TABLE prefs; --"), "Русский");
    // A value stored under another type counts as missing, so the fallback 7 comes back and not 2.
    EXPECT_EQ(Preferences::GetInt("float", 7), 7);
    EXPECT_EQ(Preferences::GetString("int", "fallback"), "fallback");
}

TEST_F(PreferenceStore, LosesNoWriteToAKill) {
    int stored = 0;
    for (const int writes : {0, 1, 7, 150, 1200}) {
        KillAWriterAfter(writes);
        const Preferences store(file);
        // The writer may finish more writes before the kill lands than were confirmed, hence at
        // least.
        EXPECT_GE(Preferences::GetInt("count"), stored + writes);
        stored = Preferences::GetInt("count");
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(PreferenceStore, SetsAGarbageFileAsideAndStartsAfresh) {
    folder.Write("prefs.db", std::string(5000, 'x'));
    {
        const Preferences store(file);
        Preferences::SetInt("level", 2);
    }
    const Preferences store(file);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(std::filesystem::file_size(folder.Path() / "prefs.db.damaged"), 5000u);
    EXPECT_THAT(lines, ElementsAre(HasSubstr("prefs.db is unreadable")));
}

TEST_F(PreferenceStore, AFailedWriteIsReportedAndLeavesTheEarlierValue) {
    {
        const Preferences store(file);
        Preferences::SetInt("level", 2);
        const FullDisk full;
        Preferences::SetInt("level", 3);
        // The running store keeps the unsaved 3; only the next opening falls back to 2.
        EXPECT_EQ(Preferences::GetInt("level"), 3);
    }
    EXPECT_THAT(lines, ElementsAre(HasSubstr("\"level\" could not be saved")));
    const Preferences store(file);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(PreferenceStore, StoredProgressIsReadOnADiskThatIsFullFromTheStart) {
    // First with the values still in the write-ahead log, then after a clean close.
    KillAWriterAfter(3);
    for (int round = 0; round < 2; ++round) {
        {
            // Made before the store and so destroyed after it: opening and closing both happen on
            // the full disk.
            const FullDisk full;
            const Preferences store(file);
            EXPECT_GE(Preferences::GetInt("count"), 3);
            Preferences::SetInt("count", -1);
        }
        const Preferences store(file);
        EXPECT_GE(Preferences::GetInt("count"), 3);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "prefs.db.damaged"));
}

}  // namespace
