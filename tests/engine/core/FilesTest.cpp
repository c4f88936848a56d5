/*
 * Looks files up through the shared Files instance: the search paths are tried in their order,
 * then the package root, and a name that stays missing is logged a single time.
 */
#include "core/Files.h"

#include "support/Support.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Files, TriesTheSearchPathsInOrderAndThePackageRootLast) {
    const support::TempDir package;
    package.write("hd/both.png", "hd");
    package.write("sd/both.png", "sd");
    package.write("sd/small.png", "sd");
    package.write("small.png", "root");
    package.write("root.txt", "root");
    auto& files = Files::get();
    files.setPackageRoot(package.path());
    // One folder is given with a closing slash and one without; both must join correctly with a
    // file name.
    files.setSearchPaths({"hd/", "sd"});

    EXPECT_EQ(files.read("both.png"), "hd");
    EXPECT_EQ(files.find("both.png")->pixelsPerPoint, 2);
    EXPECT_EQ(files.read("small.png"), "sd");
    EXPECT_EQ(files.find("small.png")->pixelsPerPoint, 1);
    EXPECT_EQ(files.read("root.txt"), "root");
    EXPECT_FALSE(files.exists("hd")) << "a folder is no file";
}

TEST(Files, ReportsAMissingFileOnce) {
    const support::LogCapture log;
    EXPECT_FALSE(Files::get().read("nowhere.png"));
    // The second read must fail again without adding a log line.
    EXPECT_FALSE(Files::get().read("nowhere.png"));
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("nowhere.png")));
}
