/*
 * Runs the playtest program as a child process on short scripts and judges it by its exit status
 * and what it printed. Every test puts its script and helper files into a temporary folder, which
 * is also where the program leaves its shots, and then compares the text that comes back. A
 * passing run is reduced to the word "passed", so a failing comparison shows the program's own
 * message.
 */
#include "core/Files.h"
#include "support/Support.h"

#include <gmock/gmock.h>

#include <cstdlib>

using namespace testing;

namespace {

class PlaytestTest : public Test {
protected:
    /// What playtest printed, if the script failed; "passed" otherwise.
    std::string play(const std::string& script, const std::string& options = "--no-host") const {
        const std::string output = folder_.path() + "output";
        // The options stand outside quotes so that the shell splits "--size 240x160 --seed 5" into
        // four arguments, while the paths are quoted and may hold spaces. Errors go into the same
        // file as normal output, because the messages under test may come by either way.
        const std::string command =
            fmt::format("'{}' --shots '{}' {} '{}' >'{}' 2>&1", VELMIRA_PLAYTEST, folder_.path(), options,
                        folder_.write("a.play", script), output);
        return std::system(command.c_str()) == 0 ? "passed" : read("output");
    }
    std::string read(const std::string& name) const {
        // A missing file reads as empty text, so a search for a message in it fails instead of
        // throwing.
        return engine::Files::get().read(folder_.path() + name).value_or("");
    }

    support::TempDir folder_;
};

TEST_F(PlaytestTest, PlaysOnAcrossARestartWithTheSameDataAndClock) {
    // The include below passes 7 for $1, so the key becomes 7 and must still be 7 after the
    // restart. The trailing comment here and the quoted "a # b" there check both readings of the #
    // sign.
    folder_.write("parts/coins.play", "set key kCoinCount $1  # a comment\n");
    EXPECT_EQ(play(R"(
        expect scene Home
        expect log analytics: screen
        include parts/coins.play 7
        set key motto "a # b"
        sql create table t(x); insert into t values ('#1')
        clock "2027-01-02 03:04"
        restart
        expect key kCoinCount 7
        expect key kCoinCount > 6
        expect key motto "a # b"
        expect key absent false
        expect sql "#1" select x from t
        expect no node DialogLayer
        back then wait 1
        expect count 2 node Button in node DialogLayer
        until quit do tap design 480 320 + 80 -143
        open AppMap
        until key kPreTime > 1790000000
    )",
                   "--size 1422x640"),
              "passed");
}

TEST_F(PlaytestTest, FailsAndNamesTheLine) {
    folder_.write("inner.play", "wait 0\nexpect scene AppMap\n");
    const std::pair<const char*, const char*> cases[] = {
        {"include inner.play", "inner.play:2 from a.play:2: expect scene AppMap: found Home"},
        {"expect key kCoinCount > 0", "a.play:2: expect key kCoinCount > 0: found 0"},
        {"expect no music Easy Happy Living.mp3", "a.play:2"},
        {"expect sql 1 select 2", "found 2"},
        {"tap tag 98765", "no such node"},
        {"wait 1 2", "'2' is not understood"},
        {"set key kCoinCount -1\nwait 0.1", "a.play:3: wait 0.1: the player has -1 coins"},
        {"pause\nmonkey 0", "a child cannot leave Home"},
        {"dance", "no such command"},
        {"sql drop table petaopt\nclock \"2026-03-09 10:00\"\npause\nresume",
         "a.play:5: resume: a database statement failed"},
    };
    for (const auto& [lines, message] : cases)
        EXPECT_THAT(play(std::string("# first line\n") + lines), HasSubstr(message));
}

TEST_F(PlaytestTest, AMissingFileFailsTheRun) {
    // This content folder holds the database and nothing else, so the launch has its data but no
    // sound files.
    folder_.write("content/velmira.db",
                  engine::Files::get().read(support::contentDir() + "velmira.db").value_or(""));
    EXPECT_THAT(play("", "--no-host --content " + folder_.path() + "content"),
                HasSubstr("at launch: button_common.mp3"));
}

TEST_F(PlaytestTest, TheMonkeyDoesTheSameForTheSameSeed) {
    const auto shotAfterMonkey = [this](int seed) {
        EXPECT_EQ(play("monkey 3\nshot a.png", fmt::format("--size 240x160 --seed {}", seed)), "passed");
        return std::hash<std::string>()(read("a.png"));
    };
    const auto first = shotAfterMonkey(5);
    // Both runs write the same a.png, so each hash is taken before the next run replaces it. The
    // third run, with seed 6, shows that the seed really has an influence.
    EXPECT_EQ(shotAfterMonkey(5), first);
    EXPECT_NE(shotAfterMonkey(6), first);
}

} // namespace
