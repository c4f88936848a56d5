// The scenes build file names from the database's rows, so a row without its files would fail only when
// chosen.
#include "animation/SkeletonNode.h"
#include "comm/Db/DbConn.h"
#include "core/Files.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <regex>

namespace velmira {
namespace {

/// Each result of `query` is pasted into `name` as {0} and {1}.
struct Implied {
    std::string name;
    std::string query;
};

class RowFilesTest : public support::GameTest {
protected:
    void SetUp() override { launch(); }

    static std::vector<std::string> namesOf(const Implied& implied) {
        std::vector<std::string> names;
        for (SqlCursor row = DbConn::getInstance()->connection().execQuery(implied.query); !row.eof();
             row.nextRow()) {
            const auto field = [&](int index) {
                return index < row.numFields() ? row.fieldValue(index) : "";
            };
            names.push_back(fmt::format(fmt::runtime(implied.name), field(0), field(1)));
        }
        EXPECT_FALSE(names.empty()) << implied.query;
        return names;
    }

    /// Adds the rules once for each prefix, which stands where they have a `$`.
    static void addForEach(std::vector<Implied>& all, std::initializer_list<const char*> prefixes,
                           const std::vector<Implied>& rules) {
        const std::regex mark("\\$");
        for (const char* prefix : prefixes)
            for (const auto& [name, query] : rules)
                all.push_back(
                    {std::regex_replace(name, mark, prefix), std::regex_replace(query, mark, prefix)});
    }
};

constexpr auto kPets = {"petA", "petB", "petC", "petD"};
constexpr auto kChoosers = {"petA", "petB", "petC", "petD", "cake", "house"};

TEST_F(RowFilesTest, EveryPictureIsThereInBothSizes) {
    std::vector<Implied> pictures = {
        {"cake/{}/{}.png",
         "select name, num from cakeopt union select name, selnum from cake where selnum > 0"},
        {"house/wallpaper/{}.jpg", "select num from houseopt where name = 'wallpaper'"},
        {"house/{0}/{1}/{1}_d.png",
         "select name, num from houseopt where name in ('banner', 'cake', 'decoration')"},
        {"house/{0}/{1}/{1}_s.png",
         "select name, num from houseopt where name in ('banner', 'cake', 'decoration')"},
        {"gift/box_{}.png", "select id from gift"},
        {"gift/shader_{}.png", "select id from gift"},
        {"gift/gift_{}.png", "select id from gift where ispng"},
    };
    addForEach(pictures, kChoosers,
               {
                   {"$/icon_{}_d.png", "select id from $tool"},
                   {"$/icon_{}_s.png", "select id from $tool"},
                   {"$/{}/icon/{}.png", "select name, num from $opt where num > 0"},
               });
    addForEach(pictures, kPets,
               {
                   {"$/{}/{}.png", "select name, num from $opt"},
                   {"$/velmira/{}.png", "select name from $spatool"},
                   {"$/{}/icon/{}.png", "select name, num from makeopt"},
                   {"$/{}/{}_u.png", "select name, num from makeopt"},
                   {"$/hair/{}.png", "select id from makeopt where name = 'hair_drier'"},
                   {"$/skin0{}/body.png", "select num + 1 from makeopt where name = 'hair_dye'"},
               });
    addForEach(pictures, {"petA", "petB"},
               {{"$/tail/{}.png", "select id from makeopt where name = 'hair_drier'"}});

    for (const Implied& implied : pictures)
        for (const std::string& name : namesOf(implied))
            for (const char* folder : {"sd/", "hd/"})
                EXPECT_TRUE(Files::get().exists(support::contentDir() + folder + name)) << folder << name;
}

TEST_F(RowFilesTest, EverySoundAndBurstIsThere) {
    std::vector<Implied> files = {{"particle/{}", "select psq1 from fireworkpsq union select psq2 from "
                                                  "fireworkpsq union select psq3 from fireworkpsq"}};
    addForEach(files, kChoosers, {{"{}", "select sound1 from $tool union select sound2 from $tool"}});
    addForEach(files, kPets, {{"{}", "select picksound from $spatool union select usesound from $spatool"}});

    for (const Implied& implied : files)
        for (const std::string& name : namesOf(implied))
            EXPECT_TRUE(Files::get().exists(name)) << name;
}

TEST_F(RowFilesTest, EverySkinAndAnimationIsInItsSkeleton) {
    using Rule = std::pair<const char*, Implied>;
    for (const auto& [folder, skins] :
         {Rule{"gift/box", {"{}", "select id from gift"}},
          Rule{"animation/light", {"light0{}", "select num from houseopt where name = 'light'"}}})
        for (const std::string& skin : namesOf(skins))
            EXPECT_TRUE(SkeletonNode::create(folder)->setSkin(skin)) << folder << ": " << skin;

    for (const auto& [folder, animations] :
         {Rule{"gift/gift", {"anipresents{:0>2}Standby", "select id from gift where not ispng"}},
          Rule{"animation/balloon", {"balloon0{}", "select num from houseopt where name = 'balloon'"}}})
        for (const std::string& animation : namesOf(animations))
            EXPECT_TRUE(SkeletonNode::create(folder)->data().findAnimation(animation))
                << folder << ": " << animation;
}

} // namespace
} // namespace velmira
