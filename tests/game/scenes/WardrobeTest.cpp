// Checks the shipped rows of the make-over and the dress-up against the shipped pictures.
#include "core/Files.h"
#include "framework/DataManager.h"
#include "support/GameTest.h"

#include <fmt/core.h>

using namespace engine;
using namespace velmira;

namespace {

using WardrobeTest = support::GameTest;

// An option's name and number give the paths of two pictures. For petA, a row named hat with
// number 3 needs petA/hat/icon/3.png and petA/hat/3.png.
TEST_F(WardrobeTest, EveryPetHasThePicturesOfAllThatItIsOffered) {
    launch();
    for (const char* pet : {"petA", "petB", "petC", "petD"}) {
        const auto expectPictures = [pet](const std::string& table, const char* ending) {
            const auto options =
                DataManager::getInstance()->queryDressOpt("select * from " + table + " where num > 0");
            // An empty result would let the loop below pass without checking a picture.
            EXPECT_FALSE(options.empty()) << table;
            for (const auto& option : options) {
                const std::string folder = fmt::format("{}/{}", pet, option->getName());
                for (const std::string& file : {fmt::format("{}/icon/{}.png", folder, option->getNum()),
                                                fmt::format("{}/{}{}", folder, option->getNum(), ending)})
                    EXPECT_TRUE(Files::get().exists(file)) << file;
            }
        };
        // petA has its own table, petAopt, while makeopt is shared by the four pets, whose folders
        // must each hold its pictures.
        expectPictures(fmt::format("{}opt", pet), ".png");
        expectPictures("makeopt", "_u.png");
    }
}

} // namespace
