/*
 * Checks that a rig file with a single defect is refused with one log line. For each row of the
 * table the test writes a sound and a damaged copy of a fixture file to a temporary folder and
 * loads both, so a refusal can only come from the damage.
 */
#include "animation/ArmatureCache.h"
#include "animation/SkeletonNode.h"
#include "core/Files.h"
#include "support/Support.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

constexpr auto kSkeleton = "figure/skeleton.json";
constexpr auto kAtlas = "figure/skeleton.atlas";
constexpr auto kArmature = "puppet.ExportJson";

struct Damage {
    const char* file;
    std::string_view sound;
    std::string_view damaged; ///< Empty: the file ends here.
};

constexpr Damage kDamages[] = {
    {kSkeleton, R"("skins")", ""},
    {kSkeleton, R"("parent": "arm")", R"("parent": "leg")"},
    {kSkeleton, R"("parent": "arm")", R"("parent": "hand")"},
    {kSkeleton, R"("bone": "mover")", R"("bone": "leg")"},
    {kSkeleton, R"("x": 100)", R"("x": "far")"},
    {kSkeleton, R"("region": "left")", R"("region": "lost")"},
    {kSkeleton, "[0, 1, 2]", "[0, 1, 3]"},
    {kSkeleton, "[[0, 5, 5, 1]]", "[[4, 5, 5, 1]]"},
    {kSkeleton, "[0, 0, 1, 0, 0, 1, 1, 1]", "[0, 0, 1, 0, 0, 1, 1, 1, 1, 1]"},
    {kSkeleton, R"("value": [360])", R"("value": [])"},
    {kSkeleton, R"("time": 3)", R"("time": 1)"},
    {kSkeleton, R"("bones": { "arm")", R"("bones": { "leg")"},
    {kAtlas, R"("regions")", ""},
    {kAtlas, R"("page": 0)", R"("page": 1)"},
    {kAtlas, R"("width": 32)", R"("width": 0)"},
    {kArmature, R"("movements")", ""},
    {kArmature, R"("parent": "arm")", R"("parent": "leg")"},
    {kArmature, R"("display": 0)", R"("display": 2)"},
    {kArmature, R"("index": -1)", R"("index": -2)"},
};

// Compares addresses, not text, so a row must name its file by one of the constants above. A
// skeleton and an atlas load only as a pair; the one not under test comes from the fixtures.
bool loads(const char* original, const std::string& path) {
    if (original == kArmature)
        return ArmatureCache::get().addFile(path);
    return original == kAtlas ? SkeletonNode::create(kSkeleton, path) : SkeletonNode::create(path, kAtlas);
}

TEST(DamagedRigTest, GivesOneLogLineAndNoNode) {
    Files::get().setPackageRoot(support::fixturesDir() + "rigs");
    for (const auto& [file, sound, damaged] : kDamages) {
        SCOPED_TRACE(fmt::format("{}: {} -> {}", file, sound, damaged));
        std::string text = Files::get().read(file).value();
        const support::TempDir folder;
        ASSERT_TRUE(loads(file, folder.write("sound", text)));
        // Replaces the first occurrence only: 11 characters of "width": 32 give way to the 10 of
        // "width": 0. An empty replacement erases through to the end, cutting the file off just
        // before the passage. A passage that is not in the file makes replace throw, so a stale
        // row cannot pass unnoticed.
        text.replace(text.find(sound), damaged.empty() ? std::string::npos : sound.size(), damaged);
        const std::string path = folder.write("damaged", text);

        const support::LogCapture log;
        EXPECT_FALSE(loads(file, path));
        // Exactly one line may appear, and it must name the damaged file.
        EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr(path)));
    }
}

} // namespace
