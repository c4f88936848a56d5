/*
 * Writes settings into a temporary folder and reads them back through reopened(), which drops the
 * Settings instance and fetches a new one. The fixture points Files at that folder before a test
 * body runs, so the tests need no set-up of their own. Damaged files, a missing folder and a
 * writer killed halfway are then checked through the values and the log lines that remain.
 */
#include "core/Settings.h"

#include "core/Files.h"
#include "support/Support.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SettingsTest : public testing::Test {
protected:
    SettingsTest() { Files::get().setWritablePath(data.path()); }

    static Settings& reopened() {
        Settings::discard();
        return Settings::get();
    }

    support::TempDir data;
    support::LogCapture log;
};

TEST_F(SettingsTest, KeepsEveryTypeEvenWhenDiscardedUnflushed) {
    auto& settings = Settings::get();
    settings.setBool("sound", true);
    settings.setInt("coins", -7);
    settings.setDouble("time", 1772704800.0);
    settings.setString("skin", "\"skin\"\n\xC3\xA9");

    const auto& again = reopened();
    EXPECT_TRUE(again.getBool("sound"));
    EXPECT_EQ(again.getInt("coins"), -7);
    EXPECT_EQ(again.getDouble("time"), 1772704800.0);
    EXPECT_EQ(again.getString("skin"), "\"skin\"\n\xC3\xA9");
    EXPECT_EQ(again.getInt("absent"), 0);
    // "coins" holds an integer, so asking for it as a string gives the default, as an absent key
    // would.
    EXPECT_EQ(again.getString("coins"), "");
    EXPECT_THAT(log.lines(), IsEmpty());
}

TEST_F(SettingsTest, ADamagedFileIsNamedOnceAndTheStoreStartsEmpty) {
    // Cut off inside a key, binary, valid JSON that is no object, empty, and nested deeply enough
    // to exhaust the stack of a recursive parser. The explicit length 7 keeps the leading zero
    // byte in the string.
    const std::string damaged[] = {R"({"coins": 4, "sou)", std::string("\0\xFF\x10junk", 7), "[1]", "",
                                   std::string(500000, '[')};
    for (const auto& bytes : damaged) {
        const support::TempDir folder;
        const support::LogCapture lines;
        const std::string path = folder.write(std::string(Settings::kFileName), bytes);
        Files::get().setWritablePath(folder.path());
        EXPECT_EQ(reopened().getInt("coins"), 0);
        EXPECT_THAT(lines.lines(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(SettingsTest, AFailedFlushIsReportedAndLosesNothing) {
    Settings::get().setInt("coins", 5);
    std::filesystem::remove_all(data.path());
    EXPECT_FALSE(Settings::get().flush());
    // The value survives the discard although there was no folder to write it to, and the failure
    // still makes only one log line.
    EXPECT_EQ(reopened().getInt("coins"), 5);
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("cannot save")));

    std::filesystem::create_directory(data.path());
    EXPECT_TRUE(Settings::get().flush());
    EXPECT_EQ(reopened().getInt("coins"), 5);
}

// The file size limit kills the writer after an exact number of bytes.
TEST_F(SettingsTest, AKillAtAnyPointOfAFlushLeavesTheOldValuesOrTheNew) {
    // By key order "padding" sits between "first" and "zlast", so a file mixing two versions would
    // show up in one of the two numbers.
    const auto store = [](int version) {
        Settings::get().setInt("first", version);
        Settings::get().setString("padding", std::string(9000, static_cast<char>('a' + version)));
        Settings::get().setInt("zlast", version);
        Settings::get().flush();
    };
    store(1);
    // The padding alone takes 9000 bytes, so 9020 stops the write shortly before its end, while
    // 100000 lets it finish.
    for (const rlim_t bytesAllowed : {0, 10, 4096, 9020, 100000}) {
        const pid_t writer = fork();
        if (writer == 0) {
            const rlimit size{bytesAllowed, bytesAllowed};
            const rlimit noCore{0, 0};
            setrlimit(RLIMIT_CORE, &noCore);
            setrlimit(RLIMIT_FSIZE, &size);
            // With the default action, crossing the limit kills the process; if the signal were
            // ignored, the write would merely fail with an error.
            std::signal(SIGXFSZ, SIG_DFL);
            store(2);
            // Leaves without running the exit handlers or flushing the output buffers copied from
            // the test process.
            _exit(0);
        }
        int status = 0;
        waitpid(writer, &status, 0);
        const bool killed = WIFSIGNALED(status);
        EXPECT_EQ(killed, bytesAllowed < 100000);
        EXPECT_EQ(reopened().getInt("first"), killed ? 1 : 2);
        EXPECT_EQ(reopened().getInt("zlast"), killed ? 1 : 2);
    }
    EXPECT_THAT(log.lines(), IsEmpty());
}

} // namespace
